#pragma once
// Builds the phone's components, hands each its peers, starts them in order and puts the views
// on screen. Reloading the phone is destroying one Scene and making another.

#include "platform/Settings.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>

#include <functional>

#include <memory>

class Clock;
class Log;
class QQmlEngine;
class QQuickItem;
class Preferences;
class Screen;
class DataPersistanceManager;
class MAIN;
class SkinHandler;
class Tooltip;
class Http;
class LogSaver;
class DebugLog;
class Keyboard;
class Navigation;
class BigClock;
class STBar;
class BackgroundHandler;
class LockScreen;
class GreenScreen;
class BrightnessControl;
class FrontCameraAdjustment;
class HomeScreen;
class Notification;
class Vibration;
class OperatorKeys;
class Chat;
class NameList;
class PreMessages;
class DataUpdater;
class Pictures;
class Gallery;
class InternalKeyboard;
class LastCalls;
class Telephone;
class Proximity;
class Sensors;
class ContactBook;
class Microphone;
class Camera;
class AudioInput;
class AudioVisualizer;
class Recorder;
class CameraApp;
class TestforVessik;
class MainMenu;

class Scene : public QObject {
    Q_OBJECT
public:
    struct Config {
        QString dataDir;
        Settings settings;
        QSize screenSize{1080, 2400};
        // Where drawn artwork is kept between runs; empty keeps none.
        QString cacheDir{};
    };
    // The devices and services that outlive a scene, real or stand-ins.
    struct Devices {
        Clock& clock;
        Log& log;
        // The picture gallery; without one the scene opens the platform's file dialog.
        Gallery* gallery = nullptr;
        // The proximity sensor; without one the scene looks for the device's own.
        Proximity* proximity = nullptr;
        // The microphone and the cameras; without them the scene opens the platform's.
        Microphone* microphone = nullptr;
        Camera* camera = nullptr;
        // The system browser; without one the platform's opens the page.
        std::function<void(const QUrl&)> openPage{};
    };

    Scene(Config config, Devices devices, QQmlEngine& engine, QQuickItem* parentItem);
    ~Scene() override;

    QQuickItem* root() const { return m_root; }
    MAIN& main() const { return *m_main; }
    DataPersistanceManager& store() const { return *m_store; }
    SkinHandler& skinHandler() const { return *m_skinHandler; }
    Tooltip& tooltip() const { return *m_tooltip; }
    Preferences& preferences() const { return *m_preferences; }
    LogSaver& logSaver() const { return *m_logSaver; }
    Navigation& navigation() const { return *m_navigation; }
    STBar& statusBar() const { return *m_sTBar; }
    BackgroundHandler& backgroundHandler() const { return *m_background; }
    LockScreen& lockScreen() const { return *m_lockScreen; }
    GreenScreen& greenScreen() const { return *m_greenScreen; }
    HomeScreen& homeScreen() const { return *m_homeScreen; }
    FrontCameraAdjustment& cameraAdjustment() const { return *m_cameraAdjustment; }
    Notification& notification() const { return *m_notification; }
    Vibration& vibration() const { return *m_vibration; }
    Chat& chat() const { return *m_chat; }
    InternalKeyboard& internalKeyboard() const { return *m_internalKeyboard; }
    NameList& nameList() const { return *m_nameList; }
    PreMessages& preMessages() const { return *m_preMessages; }
    DataUpdater& dataUpdater() const { return *m_dataUpdater; }
    Pictures& pictures() const { return *m_pictures; }
    Gallery& gallery() const { return *m_devices.gallery; }
    LastCalls& lastCalls() const { return *m_lastCalls; }
    Telephone& telephone() const { return *m_telephone; }
    Sensors& sensors() const { return *m_sensors; }
    ContactBook& contactBook() const { return *m_contactBook; }
    Recorder& recorder() const { return *m_recorder; }
    AudioInput& audioInput() const { return *m_audioInput; }
    AudioVisualizer& audioVisualizer() const { return *m_audioVisualizer; }
    CameraApp& cameraApp() const { return *m_cameraApp; }
    TestforVessik& fixture() const { return *m_fixture; }
    MainMenu& mainMenu() const { return *m_mainMenu; }
    Screen& screen() const { return *m_screen; }

signals:
    // The frame rate changed: the phone is to be loaded anew, once this scene's handlers are done.
    void reloadRequested();

private:
    void build();
    void buildShell();
    void buildRecorderAndCamera();
    void buildData();
    void buildPictures();
    void buildPhone();
    void buildContacts();
    void buildFixture();
    void buildMenu();
    void startAll();
    void createViews(QQmlEngine& engine, QQuickItem* parentItem);

    Config m_config;
    Devices m_devices;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<Screen> m_screen;
    std::unique_ptr<Vibration> m_vibration;
    std::unique_ptr<DataPersistanceManager> m_store;
    std::unique_ptr<MAIN> m_main;
    std::unique_ptr<SkinHandler> m_skinHandler;
    std::unique_ptr<Tooltip> m_tooltip;
    // Declared after their peers, so that they go before them.
    std::unique_ptr<Http> m_http;
    std::unique_ptr<LogSaver> m_logSaver;
    std::unique_ptr<DebugLog> m_debugLog;
    std::unique_ptr<Keyboard> m_keyboard;
    std::unique_ptr<Navigation> m_navigation;
    std::unique_ptr<BigClock> m_bigClock;
    std::unique_ptr<STBar> m_sTBar;
    std::unique_ptr<BackgroundHandler> m_background;
    std::unique_ptr<LockScreen> m_lockScreen;
    std::unique_ptr<GreenScreen> m_greenScreen;
    std::unique_ptr<BrightnessControl> m_brightness;
    std::unique_ptr<FrontCameraAdjustment> m_cameraAdjustment;
    std::unique_ptr<Chat> m_chat;
    std::unique_ptr<InternalKeyboard> m_internalKeyboard;
    std::unique_ptr<HomeScreen> m_homeScreen;
    std::unique_ptr<Notification> m_notification;
    std::unique_ptr<OperatorKeys> m_operatorKeys;
    std::unique_ptr<NameList> m_nameList;
    std::unique_ptr<PreMessages> m_preMessages;
    std::unique_ptr<DataUpdater> m_dataUpdater;
    std::unique_ptr<Gallery> m_desktopGallery;
    std::unique_ptr<Pictures> m_pictures;
    std::unique_ptr<LastCalls> m_lastCalls;
    std::unique_ptr<Telephone> m_telephone;
    std::unique_ptr<Proximity> m_deviceProximity;
    std::unique_ptr<Sensors> m_sensors;
    std::unique_ptr<ContactBook> m_contactBook;
    std::unique_ptr<Microphone> m_ownMicrophone;
    std::unique_ptr<Camera> m_ownCamera;
    std::unique_ptr<AudioInput> m_audioInput;
    std::unique_ptr<AudioVisualizer> m_audioVisualizer;
    std::unique_ptr<Recorder> m_recorder;
    std::unique_ptr<CameraApp> m_cameraApp;
    std::unique_ptr<TestforVessik> m_fixture;
    std::unique_ptr<MainMenu> m_mainMenu;
    QQuickItem* m_root = nullptr;
};
