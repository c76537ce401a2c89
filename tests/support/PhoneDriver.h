#pragma once
// Runs the whole phone as the program does: the real scene and views in an offscreen window of
// the phone's size, on a fresh data folder, with the manual clock. A test looks at it and
// touches it as a person would, and any warning while it runs fails the test. Like the program,
// a process holds one at a time: the profile store and the log are single.

#include "app/Scene.h"
#include "platform/Log.h"
#include "tests/support/ManualClock.h"
#include "tests/support/StandInDevices.h"
#include "tests/support/StandInGallery.h"
#include "tests/support/WarningGuard.h"

#include <QDir>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class PhoneWindow;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class Proximity;

namespace testing_support {

struct PhoneOptions {
    QSize size{1080, 2400};
    QByteArray settingsJson{};             // written as settings.json before the start, unless empty
    std::map<QString, QByteArray> files{}; // paths in the data folder, written before the start
    Proximity* proximity = nullptr;        // a stand-in sensor, owned by the test
    bool realMicrophone = false;           // the platform's microphone in place of the stand-in
    QString dataDir{};                     // an existing data folder, kept, in place of a fresh one
};

class PhoneDriver {
public:
    explicit PhoneDriver(PhoneOptions options = {});
    ~PhoneDriver();

    Scene& scene() { return *m_scene; }
    ManualClock& clock() { return m_clock; }
    StandInGallery& gallery() { return m_gallery; }
    StandInMicrophone& microphone() { return m_microphone; }
    StandInCamera& camera() { return m_camera; }
    Log& log() { return m_log; }
    // The pages the phone asked the system browser to open.
    const QList<QUrl>& openedPages() const { return m_openedPages; }
    // The scenes made so far: the first start and every restart or reload.
    int scenesMade() const { return m_scenesMade; }
    QQuickWindow& window();
    QString dataDir() const { return m_options.dataDir.isEmpty() ? m_dir.path() : m_options.dataDir; }
    QString path(const QString& inDataDir) const { return QDir(dataDir()).filePath(inDataDir); }

    // Lays out what changed, then moves the clock on; timers fire and animations run on the way.
    void advance(qint64 ms);
    // Destroys the scene and makes a new one on the same data folder and settings file.
    void restart();
    // The next warning containing `part` is expected; it must come before the driver ends.
    void expectWarning(const QString& part) { m_guard.expect(part); }

    // Only what a person sees counts: the top-most such item, or null.
    QQuickItem* find(const QString& objectName);
    QQuickItem* findText(const QString& text);
    // The texts of the visible text items, in drawing order.
    QStringList visibleTexts();
    QImage grab();
    bool screenshot(const QString& file);

    // Touches go to the middle of the item's part in view. On an item that is null or not
    // in view they fail the test and return false.
    bool tap(QQuickItem* item);
    bool longPress(QQuickItem* item, int holdMs = 1000);
    bool drag(QQuickItem* item, QPointF by, int steps = 10);
    void tapAt(QPointF point);
    void longPressAt(QPointF point, int holdMs = 1000);
    // Moves one frame per step, so that the gesture has a finger's speed.
    void dragFrom(QPointF from, QPointF by, int steps = 10);

    // Keys go to the item with the window's focus.
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void releaseKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void tapKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void holdKey(Qt::Key key, int holdMs);

private:
    void writeFiles();
    void start();
    // Lays out and draws what changed, so that every item's geometry is current.
    void settle();
    QQuickItem* topMost(const std::function<bool(const QQuickItem&)>& wanted);
    std::optional<QPointF> middleOf(QQuickItem* item, const char* action);

    Log m_log;
    WarningGuard m_guard{m_log};
    ManualClock m_clock;
    StandInGallery m_gallery;
    StandInMicrophone m_microphone;
    StandInCamera m_camera;
    QTemporaryDir m_dir;
    PhoneOptions m_options;
    std::unique_ptr<PhoneWindow> m_window;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<Scene> m_scene;
    QList<QUrl> m_openedPages;
    int m_scenesMade = 0;
};

} // namespace testing_support
