// Process start to the first frame, under a virtual display of the phone's size: the phone on
// the default and on the heavy profile, and a bare Qt Quick window of that size.

#include "benchmarks/Bench.h"

#include "app/PhoneWindow.h"
#include "app/Scene.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/Log.h"
#include "tests/support/VirtualDisplay.h"

#include <QDir>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace bench {

namespace {
const QSize phoneSize{1080, 2400};
const int rounds = 7;

// Prints the moment of the first frame and ends the program.
void reportFirstFrame(QQuickWindow& window, const QString& extra = {})
{
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [extra] {
            std::printf("%lld %s\n", nowNs(), qUtf8Printable(extra));
            std::fflush(stdout);
            std::_Exit(0);
        },
        Qt::SingleShotConnection);
}

// The median milliseconds from starting a child to its first frame, for each data folder.
std::vector<double> startTimes(const QStringList& dataDirs)
{
    testing_support::VirtualDisplay display(phoneSize);
    std::vector<std::vector<double>> times(dataDirs.size());
    for (int round = 0; round < rounds; ++round) {
        for (qsizetype i = 0; i < dataDirs.size(); ++i) {
            const Scratch copy(dataDirs[i]);
            const qint64 start = nowNs();
            const QString line = runChild({QStringLiteral("--first-frame"), copy.path()}, display.name());
            if (!line.isEmpty())
                times[i].push_back((line.section(QLatin1Char(' '), 0, 0).toLongLong() - start) / 1e6);
        }
    }
    std::vector<double> medians;
    for (const auto& t : times)
        medians.push_back(median(t));
    return medians;
}
} // namespace

int firstFrame(const QString& dataDir)
{
    // An empty folder stands for the bare window.
    if (QDir(dataDir).isEmpty()) {
        QQuickWindow window;
        window.resize(phoneSize);
        reportFirstFrame(window);
        window.show();
        return QGuiApplication::exec();
    }
    // As the program starts.
    Scene::Config config;
    config.dataDir = dataDir;
    config.cacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    Log log;
    SystemClock clock;
    fonts::install();
    PhoneWindow window(phoneSize, false);
    config.screenSize = window.phoneSize();
    QQmlEngine engine;
    Scene scene(config, {clock, log}, engine, window.phone());
    reportFirstFrame(window);
    window.present();
    return QGuiApplication::exec();
}

Result startRatio(const QString& cache)
{
    QTemporaryDir empty;
    const QString phone = profileFolder(cache, QStringLiteral("default"), defaultShape);
    const auto t = startTimes({empty.path(), phone});
    return {QStringLiteral("start to the first frame, against a bare window"), t[1] / t[0],
            QStringLiteral("<= 1.5"),
            QStringLiteral("%1 ms / %2 ms").arg(t[1], 0, 'f', 0).arg(t[0], 0, 'f', 0), t[1] <= 1.5 * t[0]};
}

Result heavyStartRatio(const QString& cache)
{
    const QString light = profileFolder(cache, QStringLiteral("default"), defaultShape);
    const QString heavy = profileFolder(cache, QStringLiteral("heavy"), heavyShape);
    const auto t = startTimes({light, heavy});
    return {QStringLiteral("start with the heavy profile, against the default"), t[1] / t[0],
            QStringLiteral("<= 1.5"),
            QStringLiteral("%1 ms / %2 ms").arg(t[1], 0, 'f', 0).arg(t[0], 0, 'f', 0), t[1] <= 1.5 * t[0]};
}

} // namespace bench
