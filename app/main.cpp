// The command-line program: reads the options, checks the data folder and the settings, opens
// the phone's window and runs the scene in it.

#include "app/CommandLine.h"
#include "app/PhoneWindow.h"
#include "app/Scene.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Fonts.h"
#include "platform/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

Q_IMPORT_QML_PLUGIN(KestrunePlugin)

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "kestrune: %s\n", qUtf8Printable(message));
    return 1;
}

bool hasDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

// The folder must exist or be creatable, and take a file.
QString checkDataDir(const QString& path)
{
    if (!QDir().mkpath(path))
        return QStringLiteral("cannot create the data folder %1").arg(path);
    QTemporaryFile probe(QDir(path).filePath(QStringLiteral(".probe-XXXXXX")));
    if (!probe.open())
        return QStringLiteral("cannot write to the data folder %1").arg(path);
    return {};
}

} // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine options = CommandLine::parse(arguments);
    if (!options.error.isEmpty())
        return fail(options.error + QStringLiteral(" (see --help)"));
    if (options.help) {
        std::fputs(qUtf8Printable(CommandLine::usage()), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("kestrune %s\n", KESTRUNE_VERSION);
        return 0;
    }
    if (!device::isPhone() && !hasDisplay())
        return fail(QStringLiteral("no display found: set DISPLAY or run under a desktop session"));

    // A display that is named but cannot be reached ends the start with one line too.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg) {
            std::fprintf(stderr, "kestrune: cannot open the display (%s)\n",
                         qUtf8Printable(text.section('\n', 0, 0)));
            std::_Exit(1);
        }
    });
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    QGuiApplication::setApplicationName(QStringLiteral("Kestrune"));
    QGuiApplication::setApplicationVersion(QStringLiteral(KESTRUNE_VERSION));

    // A phone keeps its data where an operator reaches it over USB.
    QString dataDir =
        options.dataDir.isEmpty() ? device::dataFolder() : QFileInfo(options.dataDir).absoluteFilePath();
    if (dataDir.isEmpty())
        dataDir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (const QString problem = checkDataDir(dataDir); !problem.isEmpty())
        return fail(problem);

    Scene::Config config;
    config.dataDir = dataDir;
    config.cacheDir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (auto problem =
            Settings::load(QDir(dataDir).filePath(QStringLiteral("settings.json")), config.settings))
        return fail(*problem);

    Log log;
    log.setEcho(true);
    SystemClock clock;
    fonts::install();

    // On a phone its display is the phone's screen.
    PhoneWindow window(options.size, options.fullscreen || device::isPhone());
    device::takeOverScreen(window);
    config.screenSize = window.phoneSize();
    QQmlEngine engine;
    std::unique_ptr<Scene> scene;
    // A new frame rate loads the phone anew: the old scene goes once its handler has returned.
    std::function<void()> load = [&] {
        scene = std::make_unique<Scene>(config, Scene::Devices{clock, log}, engine, window.phone());
        QObject::connect(scene.get(), &Scene::reloadRequested, scene.get(), [&] {
            QTimer::singleShot(0, &window, [&] {
                scene.reset();
                load();
            });
        });
    };
    load();
    window.present();
    return QGuiApplication::exec();
}
