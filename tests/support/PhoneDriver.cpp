#include "tests/support/PhoneDriver.h"

#include "app/PhoneWindow.h"
#include "platform/Settings.h"
#include "tests/support/OnScreen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace testing_support {

PhoneDriver::PhoneDriver(PhoneOptions options) : m_options(std::move(options))
{
    // The files must be in place before start(), which reads the settings and makes the scene on
    // the data folder.
    writeFiles();
    m_window = std::make_unique<PhoneWindow>(m_options.size, false);
    m_window->resize(m_options.size);
    m_window->show();
    m_window->requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get())) << "the phone's window was never shown";
    m_engine = std::make_unique<QQmlEngine>();
    start();
}

PhoneDriver::~PhoneDriver()
{
    // The scene goes first, as it was built on the engine and on an item of the window. Resetting
    // all three here, and not in the members' own destruction, lets the events they leave behind
    // be delivered while the warning guard still lives.
    m_scene.reset();
    m_engine.reset();
    m_window.reset();
    // Warnings from the teardown, and any still queued from other threads, count too.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QQuickWindow& PhoneDriver::window()
{
    return *m_window;
}

void PhoneDriver::writeFiles()
{
    // A given settingsJson replaces any settings.json entry among the files.
    if (!m_options.settingsJson.isEmpty())
        m_options.files[QStringLiteral("settings.json")] = m_options.settingsJson;
    for (const auto& [name, contents] : m_options.files) {
        QFile file(path(name));
        const bool written = QDir().mkpath(QFileInfo(file).absolutePath()) &&
                             file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
        EXPECT_TRUE(written) << "cannot write " << name.toStdString();
    }
}

void PhoneDriver::start()
{
    Scene::Config config;
    config.dataDir = dataDir();
    config.screenSize = m_options.size;
    // Unreadable settings fail the test but do not stop it: the scene is still made.
    if (auto problem = Settings::load(path(QStringLiteral("settings.json")), config.settings))
        ADD_FAILURE() << "the phone starts on built-in settings: " << problem->toStdString();
    Microphone* microphone = m_options.realMicrophone ? nullptr : &m_microphone;
    m_scene = std::make_unique<Scene>(config,
                                      Scene::Devices{m_clock, m_log, &m_gallery, m_options.proximity,
                                                     microphone, &m_camera,
                                                     [this](const QUrl& page) { m_openedPages << page; }},
                                      *m_engine, m_window->phone());
    // As the program does: the scene that asked goes once its handler has returned.
    QObject::connect(m_scene.get(), &Scene::reloadRequested, m_scene.get(),
                     [this] { QTimer::singleShot(0, m_window.get(), [this] { restart(); }); });
    ++m_scenesMade;
    // Delivers posted events and fires timers already due, without moving time.
    m_clock.advance(0);
}

// References obtained from scene() end here. Deferred deletions of the old scene are carried out
// before the new one starts, and the new one begins at the clock's current time, not at zero.
void PhoneDriver::restart()
{
    m_scene.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    start();
}

void PhoneDriver::advance(qint64 ms)
{
    // Rows added since the last frame are laid out first, as the next frame would, so that their
    // animations start before the clock moves instead of whenever the window happens to draw.
    settle();
    m_clock.advance(ms);
    // Gives window-system events and Qt's own timers a turn, which the manual clock does not
    // drive.
    QCoreApplication::processEvents();
}

void PhoneDriver::settle()
{
    m_clock.advance(0);
    // Positioners and views lay out their children while the window draws.
    m_window->grabWindow();
}

QQuickItem* PhoneDriver::topMost(const std::function<bool(const QQuickItem&)>& wanted)
{
    settle();
    const auto seen = onscreen::seen(*m_window);
    // The list runs from bottom to top, so the search goes backwards to meet the top-most match
    // first.
    auto it =
        std::find_if(seen.rbegin(), seen.rend(), [&](const onscreen::Seen& s) { return wanted(*s.item); });
    return it == seen.rend() ? nullptr : it->item;
}

QQuickItem* PhoneDriver::find(const QString& objectName)
{
    return topMost([&](const QQuickItem& item) { return item.objectName() == objectName; });
}

// The whole text must match. An empty text would match any item without text, as a null string
// compares equal to it.
QQuickItem* PhoneDriver::findText(const QString& text)
{
    return topMost([&](const QQuickItem& item) { return onscreen::textOf(item) == text; });
}

QStringList PhoneDriver::visibleTexts()
{
    settle();
    QStringList texts;
    for (const onscreen::Seen& s : onscreen::seen(*m_window))
        if (const QString text = onscreen::textOf(*s.item); !text.isEmpty())
            texts << text;
    return texts;
}

QImage PhoneDriver::grab()
{
    // No settle() is needed, as the grab itself lays out and draws.
    m_clock.advance(0);
    return m_window->grabWindow();
}

bool PhoneDriver::screenshot(const QString& file)
{
    // Written as PNG whatever the file's suffix; the folder must already exist.
    const bool saved = grab().save(file, "PNG");
    EXPECT_TRUE(saved) << "cannot save the screenshot " << file.toStdString();
    return saved;
}

} // namespace testing_support
