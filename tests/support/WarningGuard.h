#pragma once
// Fails the running test on every warning or error logged while it lives, Qt's and the views'
// among them, except those the test said it expects.

#include "platform/Log.h"

#include <QObject>
#include <QString>

#include <vector>

namespace testing_support {

class WarningGuard : public QObject {
public:
    explicit WarningGuard(Log& log);
    // Fails for each expected warning that never came.
    ~WarningGuard() override;

    // The next warning or error whose text contains `part` is taken as expected.
    void expect(const QString& part);

private:
    void onLogged(LogType type, const QString& text, const QString& stackTrace);

    std::vector<QString> m_expected;
};

} // namespace testing_support
