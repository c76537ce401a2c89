#pragma once
// A gallery for tests: it shows no dialog. The test answers the pending request as the operator
// would, with a file, a content address or a dismissal.

#include "platform/Gallery.h"

#include <QString>
#include <QUrl>

namespace testing_support {

class StandInGallery : public Gallery {
public:
    int opened = 0;

    void pick(const QString& file) { answer(QUrl::fromLocalFile(file)); }
    void pickAddress(const QUrl& address) { answer(address); }
    void cancel() { dismiss(); }

protected:
    void open() override { ++opened; }
};

} // namespace testing_support
