// Frames: how many pass from an operator's key to its effect on screen, each key the first press
// after a start, and how many the phone draws in ten seconds at rest.

#include "benchmarks/Bench.h"

#include "app/PhoneWindow.h"
#include "app/Scene.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/Log.h"
#include "tests/support/OnScreen.h"
#include "tests/support/PhoneDriver.h"
#include "tests/support/VirtualDisplay.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace bench {

namespace {
// Blocks for the given real time in an event loop of its own, so the window goes on receiving
// events and drawing meanwhile; a plain sleep would hold up the frames that framesAtRest counts.
void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Clicks the middle of the first item on screen that has this object name. False means that none
// was showing, and framesAtRest then gives up with exit code 1.
bool tapNamed(QQuickWindow& window, const QString& name)
{
    for (const auto& seen : testing_support::onscreen::seen(window)) {
        if (seen.item->objectName() == name) {
            QTest::mouseClick(&window, Qt::LeftButton, {}, seen.rect.center().toPoint());
            return true;
        }
    }
    return false;
}
} // namespace

Result keyFrames()
{
    const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_Space, "Space"}, {Qt::Key_L, "L"}, {Qt::Key_B, "B"}, {Qt::Key_G, "G"},
        {Qt::Key_D, "D"},         {Qt::Key_A, "A"}, {Qt::Key_H, "H"}, {Qt::Key_M, "M"}};
    int worst = 0;
    QStringList frames;
    for (const auto& [key, name] : keys) {
        testing_support::PhoneDriver phone;
        // The phone gets a second to settle before the reference picture, since movement left over
        // from the start would pass for the key's effect.
        phone.advance(1000);
        const QImage before = phone.grab();
        phone.pressKey(key);
        int n = 0;
        QImage after;
        // The step comes before the comparison, so the best count is 1: the very next frame
        // differs. A change first seen on the third grab gives 3.
        do {
            phone.advance(16);
            after = phone.grab();
            ++n;
        } while (after == before && n < 10);
        phone.releaseKey(key);
        // A change on the tenth frame and no change at all both leave the loop with n at 10. Only
        // the pictures tell them apart, and 99 marks the key that did nothing.
        if (after == before)
            n = 99;
        worst = std::max(worst, n);
        frames << QStringLiteral("%1 %2").arg(QLatin1String(name)).arg(n);
    }
    return {QStringLiteral("frames from an operator's key to its effect, first press"), double(worst),
            QStringLiteral("== 1"), frames.join(QStringLiteral(", ")), worst == 1};
}

int framesAtRest(const QString& dataDir, const QString& screen)
{
    Scene::Config config;
    config.dataDir = dataDir;
    config.cacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    Log log;
    SystemClock clock;
    fonts::install();
    PhoneWindow window(QSize(1080, 2400), false);
    config.screenSize = window.phoneSize();
    QQmlEngine engine;
    Scene scene(config, {clock, log}, engine, window.phone());
    // Frames while it settles show that the count sees them.
    int settling = 0;
    // Connected before present(), so that the first frames are counted too. A settling count of 0
    // would mean that a rest count of 0 proves nothing.
    auto counting = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++settling; });
    window.present();
    wait(3000);
    if (screen == QLatin1String("chat")) {
        if (!tapNamed(window, QStringLiteral("ABChat")))
            return 1;
        wait(1500);
        if (!tapNamed(window, QStringLiteral("ChatRow:") + chatName(0)))
            return 1;
        wait(3000);
    }
    QObject::disconnect(counting);
    int frames = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++frames; });
    wait(10000);
    // Rest frames first, settling frames second: restFrames picks the two apart by position.
    std::printf("%d %d\n", frames, settling);
    return 0;
}

std::vector<Result> restFrames(const QString& cache)
{
    testing_support::VirtualDisplay display(QSize(1080, 2400));
    const QString dataDir = profileFolder(cache, QStringLiteral("small"), smallShape);
    std::vector<Result> results;
    for (const char* screen : {"home", "chat"}) {
        const QString line =
            runChild({QStringLiteral("--at-rest"), dataDir, QLatin1String(screen)}, display.name());
        // Without an answer the count is -1 and not 0, because 0 is the target and a child that
        // never reached its screen would pass.
        const int frames = line.isEmpty() ? -1 : line.section(QLatin1Char(' '), 0, 0).toInt();
        results.push_back(
            {QStringLiteral("frames drawn in 10 s at rest, %1").arg(QLatin1String(screen)), double(frames),
             QStringLiteral("== 0"),
             line.isEmpty()
                 ? QStringLiteral("the screen could not be reached")
                 : QStringLiteral("%1 frames while it settled").arg(line.section(QLatin1Char(' '), 1, 1)),
             frames == 0});
    }
    return results;
}

} // namespace bench
