// The peak memory that the heavy profile adds once its chat was opened at its end, scrolled
// through from the newest message to the oldest and its pictures paged through in the viewer,
// against its photos decoded whole. Each profile runs in a process of its own on a virtual
// display, which draws with OpenGL as a phone does: there the textures of the pictures on show
// count as a phone counts them, in the same memory as everything else. One profile's peak
// cannot hide the other's.

#include "benchmarks/Bench.h"

#include "tests/support/PhoneDriver.h"
#include "tests/support/VirtualDisplay.h"

#include <QFile>
#include <QQuickItem>

#include <cstdio>

namespace bench {

namespace {
qint64 peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLongLong();
    return 0;
}

// Shows every row of the list in turn, a few at a time, each drawn.
void pageThrough(testing_support::PhoneDriver& phone, QQuickItem* list, int step)
{
    const int count = list->property("count").toInt();
    for (int i = 0; i < count; i += step) {
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 1));
        phone.advance(16);
        phone.grab();
    }
}
} // namespace

int peakMemory(const QString& dataDir)
{
    testing_support::PhoneOptions options;
    options.dataDir = dataDir;
    testing_support::PhoneDriver phone(options);
    phone.tap(phone.find(QStringLiteral("ABChat")));
    if (QQuickItem* row = phone.find(QStringLiteral("ChatRow:") + chatName(0))) {
        phone.tap(row);
        phone.advance(300);
        if (QQuickItem* history = phone.find(QStringLiteral("chatHistoryScrollView")))
            pageThrough(phone, history, 4);
        phone.advance(300);
        if (QQuickItem* picture = phone.find(QStringLiteral("framelessPictureBubble"))) {
            phone.tap(picture);
            phone.advance(300);
            if (QQuickItem* gallery = phone.find(QStringLiteral("ChatGallery")))
                pageThrough(phone, gallery, 1);
        }
    }
    std::printf("%lld\n", peakKb());
    return 0;
}

Result pictureMemory(const QString& cache)
{
    const QString light = profileFolder(cache, QStringLiteral("default"), defaultShape);
    const QString heavy = profileFolder(cache, QStringLiteral("heavy"), heavyShape);
    testing_support::VirtualDisplay display({1080, 2400});
    const double lightKb =
        runChild({QStringLiteral("--peak-memory"), Scratch(light).path()}, display.name()).toDouble();
    const double heavyKb =
        runChild({QStringLiteral("--peak-memory"), Scratch(heavy).path()}, display.name()).toDouble();
    const double wholeKb = heavyShape.pictures * 4000.0 * 3000.0 * 4 / 1024;
    const double ratio = (heavyKb - lightKb) / wholeKb;
    return {QStringLiteral("peak memory the heavy profile adds, against its photos whole"), ratio,
            QStringLiteral("<= 0.1"),
            QStringLiteral("%1 MB more (%2 / %3 MB) / %4 MB")
                .arg((heavyKb - lightKb) / 1024, 0, 'f', 0)
                .arg(heavyKb / 1024, 0, 'f', 0)
                .arg(lightKb / 1024, 0, 'f', 0)
                .arg(wholeKb / 1024, 0, 'f', 0),
            lightKb > 0 && heavyKb > 0 && ratio <= 0.1};
}

} // namespace bench
