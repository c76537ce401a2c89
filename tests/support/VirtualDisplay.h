#pragma once
// An X server of a test's own, drawn into memory: Xvfb on the first free display number,
// stopped when the object goes.

#include <QProcess>
#include <QSize>
#include <QString>

namespace testing_support {

class VirtualDisplay {
public:
    static bool available();

    explicit VirtualDisplay(QSize size);
    ~VirtualDisplay();

    bool isRunning() const { return !m_name.isEmpty(); }
    // The display's name for DISPLAY, such as ":3"; empty when the server did not start.
    const QString& name() const { return m_name; }
    // Why the server did not start.
    const QString& error() const { return m_error; }

private:
    QProcess m_server;
    QString m_name;
    QString m_error;
};

} // namespace testing_support
