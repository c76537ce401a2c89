/*
 * Makes the program's objects, wires them together, starts them and puts the views on top. The
 * constructor runs three phases in a fixed order: build makes the objects, later ones taking
 * references to earlier ones; startAll loads the profile and runs the start steps; createViews
 * hands the objects to the root view as properties. A device that the caller leaves out is made
 * and owned here. On the way down the views go first, while the objects they read still exist.
 */
#include "app/Scene.h"

#include "Scripts/Controller/DataUpdater.h"
#include "Scripts/Controller/MAIN.h"
#include "Scripts/Controller/OperatorKeys.h"
#include "Scripts/Controller/TestforVessik.h"
#include "Scripts/Core/DebugLog.h"
#include "Scripts/Core/LogSaver.h"
#include "Scripts/Core/NameList.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/Pictures/PictureProvider.h"
#include "Scripts/Core/PreMessages.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/Core/Tooltip.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Home/HomeScreen.h"
#include "Scripts/Home/Notification.h"
#include "Scripts/Menu/MainMenu.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Messenger/InternalKeyboard.h"
#include "Scripts/Phone/CallFlow.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Phone/LastCalls.h"
#include "Scripts/Phone/Telephone.h"
#include "Scripts/Shell/AudioInput.h"
#include "Scripts/Shell/AudioVisualizer.h"
#include "Scripts/Shell/BackgroundHandler.h"
#include "Scripts/Shell/BigClock.h"
#include "Scripts/Shell/BrightnessControl.h"
#include "Scripts/Shell/CameraApp.h"
#include "Scripts/Shell/FrontCameraAdjustment.h"
#include "Scripts/Shell/GreenScreen.h"
#include "Scripts/Shell/LockScreen.h"
#include "Scripts/Shell/Navigation.h"
#include "Scripts/Shell/Recorder.h"
#include "Scripts/Shell/STBar.h"
#include "Scripts/Shell/Sensors.h"
#include "Scripts/Shell/WallpaperProvider.h"
#include "platform/Camera.h"
#include "platform/Clock.h"
#include "platform/DeviceInfo.h"
#include "platform/Gallery.h"
#include "platform/Http.h"
#include "platform/Keyboard.h"
#include "platform/Log.h"
#include "platform/Microphone.h"
#include "platform/Preferences.h"
#include "platform/Proximity.h"
#include "platform/Screen.h"
#include "platform/Vibration.h"

#include <QDesktopServices>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

// The scene keeps its own copy of the devices, since the build steps fill in the pointers that
// came as null.
Scene::Scene(Config config, Devices devices, QQmlEngine& engine, QQuickItem* parentItem)
    : m_config(std::move(config)), m_devices(devices)
{
    build();
    startAll();
    createViews(engine, parentItem);
}

Scene::~Scene()
{
    // The views hold plain pointers to the members, so they must go before the members are
    // destroyed. setParentItem gives the parent item no ownership, which leaves the deletion to
    // the scene.
    delete m_root;
}

// Works from the bottom up: the steps dereference pointers that earlier steps have set, so moving
// one forward can hand out a null object.
void Scene::build()
{
    const Settings& settings = m_config.settings;
    m_preferences = std::make_unique<Preferences>(m_config.dataDir);
    // The log comes first, so that the run's header precedes every message of the run.
    m_tooltip = std::make_unique<Tooltip>(m_devices.clock);
    m_http = std::make_unique<Http>(m_devices.clock);
    // Takes the preferences, the tooltip and the HTTP access by reference, which is why those
    // three are made even before the log.
    m_logSaver = std::make_unique<LogSaver>(
        LogSaver::Peers{m_devices.clock, m_devices.log, *m_preferences, *m_tooltip, *m_http},
        LogSaver::Config{m_config.dataDir, settings.serverUrl, DeviceInfo::current()});
    m_logSaver->enable();
    // Made in any case, since the views are given a pointer to it; the setting decides just
    // whether it is connected to the log.
    m_debugLog = std::make_unique<DebugLog>(m_devices.clock);
    if (settings.debugConsole)
        m_debugLog->enable(m_devices.log);
    m_screen = std::make_unique<Screen>(m_config.screenSize);
    m_vibration = std::make_unique<Vibration>();

    DataPersistanceManager::Config storeConfig;
    storeConfig.dataDir = m_config.dataDir;
    storeConfig.useEncryption = settings.useEncryption;
    storeConfig.encryptionCodeWord = settings.encryptionCodeWord;
    storeConfig.defaults = {m_config.screenSize.width(), settings.lsPassword};
    m_store = std::make_unique<DataPersistanceManager>(storeConfig, *m_preferences);

    m_skinHandler = std::make_unique<SkinHandler>();
    m_main = std::make_unique<MAIN>(MAIN::Peers{m_devices.clock, *m_screen, *m_store, *m_skinHandler});
    // Set before the other objects are built and before any start step, so that none of them sees
    // the default.
    m_main->emojisEnabled = settings.emojisEnabled;
    m_main->cameraEnabled = settings.cameraEnabled;

    // The order follows the needs. The shell gives the later steps their navigation, status bar,
    // home screen and chat; the data step gives the pictures their chat store; the contacts need
    // the pictures, the names and the gallery; the phone connects itself to the contact book; the
    // sample data and the menu reach into nearly all of it, so they come last.
    buildShell();
    buildData();
    buildPictures();
    buildContacts();
    buildPhone();
    buildFixture();
    buildMenu();

    // Registered after the builders, since each pointer must be set by now, and before startAll,
    // whose first step starts the store. A new object that keeps data in the profile has to be
    // added here.
    for (IDataPersistance* owner : std::initializer_list<IDataPersistance*>{
             m_main.get(), m_skinHandler.get(), m_background.get(), m_sTBar.get(), m_preMessages.get(),
             m_pictures.get(), m_contactBook.get(), m_lastCalls.get()})
        m_store->addOwner(owner);
}

// Makes the screens and joins them in two ways. What an object needs from the beginning goes in as
// a reference through its constructor; where two need each other, or one is made later, the link
// is added afterwards by an attach call or a signal. `main` often stands twice in a list because
// it fills two separate parameters.
void Scene::buildShell()
{
    const int width = m_config.screenSize.width();
    MAIN& main = *m_main;
    m_keyboard = std::make_unique<Keyboard>();
    m_navigation = std::make_unique<Navigation>(main, m_config.settings.logTrace);
    m_bigClock = std::make_unique<BigClock>(main, m_config.screenSize.height());
    m_sTBar = std::make_unique<STBar>(main, *m_skinHandler, *m_bigClock, width);
    m_background = std::make_unique<BackgroundHandler>(
        BackgroundHandler::Peers{main, *m_skinHandler, *m_sTBar, *m_screen, *m_store});
    m_lockScreen = std::make_unique<LockScreen>(main, main, *m_bigClock);
    m_greenScreen = std::make_unique<GreenScreen>();
    m_brightness = std::make_unique<BrightnessControl>(
        BrightnessControl::Peers{main, *m_background, *m_keyboard, m_devices.clock, *m_screen});
    m_cameraAdjustment = std::make_unique<FrontCameraAdjustment>(main, *m_sTBar, width);
    m_chat =
        std::make_unique<Chat>(ChatWindow::Peers{main, main, *m_navigation, *m_sTBar, *m_tooltip, *m_store,
                                                 *m_skinHandler, m_config.screenSize.height()});
    connect(m_chat->window(), &ChatWindow::colorsNeeded, &main, &MAIN::UpdateColors);
    m_internalKeyboard = std::make_unique<InternalKeyboard>(
        InternalKeyboard::Peers{main, *m_skinHandler, m_devices.clock, *m_screen});
    // The keyboard and the chat window refer to each other, so both are made first and then
    // introduced, one call for each direction.
    m_internalKeyboard->attachWindow(*m_chat->window());
    m_chat->window()->attachKeyboard(*m_internalKeyboard);
    m_homeScreen = std::make_unique<HomeScreen>(
        HomeScreen::Peers{main, main, *m_navigation, *m_sTBar, *m_store, *m_chat});
    m_notification = std::make_unique<Notification>(
        Notification::Peers{main, main, *m_chat, *m_homeScreen, *m_sTBar, *m_vibration});
    Notification& notification = *m_notification;
    // The chat window is older than the notification, so it gets a function to ask and not a
    // number: each call reads the count as it is at that moment.
    m_chat->window()->setNotifiedRows([&notification] { return notification.msgIndicator; });
    // The notification is the context object, so Qt ends the connection when it is destroyed and
    // the captured reference is not used after that.
    connect(m_homeScreen.get(), &HomeScreen::notifiedChatOpened, &notification,
            [&notification] { notification.msgCounter = 0; });
    connect(m_homeScreen.get(), &HomeScreen::missedCallsSeen, &notification,
            &Notification::ClearPhoneNotification);
    connect(m_homeScreen.get(), &HomeScreen::takeStartedAgain, &notification, &Notification::NewTake);
    buildRecorderAndCamera();
    // The objects listed here were built with a reference to `main`, so it can get them only now
    // that they exist. The recorder is among them, which is why buildRecorderAndCamera has to run
    // before this line.
    main.attach({main, main, *m_navigation, *m_homeScreen, *m_sTBar, *m_bigClock, *m_background,
                 *m_lockScreen, *m_greenScreen, *m_chat, *m_store, *m_recorder});
    // Made at the end of the shell because it takes nearly all of it. The telephone and the call
    // list do not exist yet; buildPhone attaches them later.
    m_operatorKeys = std::make_unique<OperatorKeys>(
        OperatorKeys::Peers{*m_keyboard, main, main, *m_navigation, *m_store, *m_sTBar, *m_homeScreen,
                            *m_greenScreen, *m_lockScreen, *m_tooltip, *m_chat, notification});
}

// The recorder and the camera app touch no device until they are shown.
void Scene::buildRecorderAndCamera()
{
    // A device given from outside wins. Otherwise one is made here, the scene owns it, and the
    // pointer in m_devices is set to it, so the code below need not tell the two cases apart. The
    // camera, the gallery and the proximity sensor are handled the same way.
    if (!m_devices.microphone) {
        m_ownMicrophone = std::make_unique<Microphone>();
        m_devices.microphone = m_ownMicrophone.get();
    }
    if (!m_devices.camera) {
        m_ownCamera = std::make_unique<Camera>();
        m_devices.camera = m_ownCamera.get();
    }
    m_audioInput = std::make_unique<AudioInput>(*m_devices.microphone);
    m_audioVisualizer = std::make_unique<AudioVisualizer>();
    m_recorder = std::make_unique<Recorder>(Recorder::Peers{
        *m_main, *m_main, *m_navigation, *m_background, *m_audioInput, *m_audioVisualizer, m_devices.clock});
    m_cameraApp = std::make_unique<CameraApp>(CameraApp::Peers{*m_main, *m_devices.camera});
    connect(m_homeScreen.get(), &HomeScreen::cameraRequested, m_cameraApp.get(),
            [this] { m_cameraApp->showCameraApp(true); });
    // The camera lies over the home screen: the lock, a call or the way home leaves it; the
    // screens that only cover it (alarm, black, green, empty battery) record nothing.
    connect(m_navigation.get(), &Navigation::recordChanged, m_cameraApp.get(), [this] {
        if (m_cameraApp->shown())
            m_cameraApp->showCameraApp(false);
    });
}

// The chat store with the name tables it draws from, and the conversions of old profiles, which
// the controller runs as the last step of its start.
void Scene::buildData()
{
    m_nameList = std::make_unique<NameList>();
    // Holds a reference to the name list, whose MakeList runs only in startAll.
    m_preMessages = std::make_unique<PreMessages>(*m_nameList, m_config.settings.siteUrl);
    // ":/" is the root of the Qt resources built into the program.
    m_dataUpdater = std::make_unique<DataUpdater>(
        DataUpdater::Peers{*m_store, *m_preferences, *m_main, *m_preMessages}, QStringLiteral(":/"));
    m_dataUpdater->showLog = m_config.settings.showLog;
    m_dataUpdater->updateMsgTimes = m_config.settings.updateMsgTimes;
    // Has to be connected before startAll: the signal belongs to the controller's start, and a
    // connection made later would miss it.
    connect(m_main.get(), &MAIN::conversionsDue, m_dataUpdater.get(), &DataUpdater::runAtStart);
}

// The picture store, and the gallery that brings it pictures: the platform's, or the stand-in
// that the devices give.
void Scene::buildPictures()
{
    m_pictures = std::make_unique<Pictures>(Pictures::Peers{*m_main, *m_store, *m_preMessages},
                                            Pictures::Bounds::forScreen(m_config.screenSize));
    // The controller, the chat and the notification were made with the shell, before there was a
    // picture store, so they receive it afterwards.
    m_main->attach(*m_pictures);
    m_chat->attachPictures(*m_pictures);
    m_notification->attachPictures(*m_pictures);
    connect(m_dataUpdater.get(), &DataUpdater::profileLoaded, m_pictures.get(),
            &Pictures::ReloadPicturesToArray);
    // The contact book and the menu dereference this pointer in later steps, so it must be set
    // from here on.
    if (!m_devices.gallery) {
        m_desktopGallery = std::make_unique<Gallery>();
        m_devices.gallery = m_desktopGallery.get();
    }
    // A gallery given from outside can outlive the scene. With the tooltip as context object the
    // connection ends when the tooltip goes, so a late refusal does not reach a destroyed scene.
    connect(m_devices.gallery, &Gallery::refused, m_tooltip.get(),
            [this] { m_tooltip->Show(QStringLiteral("Bild konnte nicht geladen werden!"), false); });
}

// The contact book, with the screen switch that shows it on its own.
void Scene::buildContacts()
{
    // Takes the picture store and the gallery by reference, so buildPictures must have run.
    m_contactBook = std::make_unique<ContactBook>(
        ContactBook::Peers{*m_main, *m_main, *m_navigation, *m_store, *m_pictures, *m_nameList,
                           *m_preMessages, *m_tooltip, *m_devices.gallery, m_devices.clock});
    m_main->attach(*m_contactBook);
}

// The phone app: the call list, the phone screen with its calls, and the proximity sensor that
// blanks the screen during a connected call.
void Scene::buildPhone()
{
    MAIN& main = *m_main;
    m_lastCalls = std::make_unique<LastCalls>(*m_nameList, *m_skinHandler);
    // The call's own peers, packed once and passed on inside those of the telephone. The telephone
    // gives access to the call through flow(), which the connections below use.
    CallFlow::Peers call{main,         main,        *m_navigation,   *m_pictures, *m_store,
                         *m_lastCalls, *m_keyboard, m_devices.clock, *m_vibration};
    m_telephone =
        std::make_unique<Telephone>(Telephone::Peers{call, *m_skinHandler, *m_sTBar, m_config.screenSize});
    Telephone& telephone = *m_telephone;
    // The timer makes a round trip: the call flow starts and stops it in the controller, and the
    // controller sends the time back to the telephone through displayTime.
    connect(&telephone.flow(), &CallFlow::callTimerStarted, &main, &MAIN::StartCallTimer);
    connect(&telephone.flow(), &CallFlow::callTimerStopped, &main, &MAIN::StopCallTimer);
    connect(&main, &MAIN::displayTime, &telephone, &Telephone::DisplayTime);
    main.attachPhone(telephone, *m_lastCalls);
    m_operatorKeys->attachPhone(telephone, *m_lastCalls);
    // Neither the telephone nor the contact book is given the other as a peer; these two signals
    // join them, one to show the book and one to call from it.
    connect(&telephone, &Telephone::contactBookShown, m_contactBook.get(), &ContactBook::DoContactBook);
    connect(m_contactBook.get(), &ContactBook::callRequested, &telephone, &Telephone::StartCall);
    LastCalls& lastCalls = *m_lastCalls;
    connect(m_homeScreen.get(), &HomeScreen::profileReloaded, &lastCalls,
            [&lastCalls] { lastCalls.ResetLastCalls(QStringLiteral("silent")); });

    // The sensors below keep working with whatever this pointer names, so it is settled before
    // they are made.
    if (!m_devices.proximity) {
        m_deviceProximity = std::make_unique<Proximity>();
        m_devices.proximity = m_deviceProximity.get();
    }
    m_sensors = std::make_unique<Sensors>(
        Sensors::Peers{main, main, *m_devices.proximity, m_devices.clock, *m_screen},
        m_config.settings.LogTrace);
    Sensors& sensors = *m_sensors;
    // The signal is just the cue. Whether the sensors are armed is read from the telephone at the
    // moment it fires.
    connect(&telephone.flow(), &CallFlow::sensorsActiveChanged, &sensors,
            [&sensors, &telephone] { sensors.setArmed(telephone.sensorsActive()); });
}

// The sample data, each part switched on in the settings file.
void Scene::buildFixture()
{
    const Settings& s = m_config.settings;
    // The switches are plain flags filled by position, so their order must follow the struct's;
    // two of them swapped would still compile.
    m_fixture = std::make_unique<TestforVessik>(
        TestforVessik::Peers{*m_main, *m_preferences, *m_store, *m_preMessages, *m_pictures, *m_chat,
                             *m_contactBook, *m_background},
        TestforVessik::Switches{s.setChat, s.setICPicture, s.addContact, s.setBGPicture, s.setPictureBundle});
}

// The operator menu edits what the others own; it reaches the controller's profile switches and
// the program's reload through the actions given here.
void Scene::buildMenu()
{
    MAIN& main = *m_main;
    MainMenu::Actions actions;
    // Capturing the local reference `main` by reference binds to the controller itself, so the
    // actions stay valid after this method has returned, for as long as the controller lives.
    actions.loadProfile = [&main](const QString& id) { main.LoadProfileSettings(id); };
    actions.createProfile = [&main](const QString& name, bool keepData, const QString& old) {
        // The result passes from the controller's type to the menu's by its number, so both must
        // keep the same numbering.
        return ProfileSection::NewProfile(int(main.CreateNewProfile(name, keepData, old)));
    };
    actions.updateColors = [&main] { main.UpdateColors(); };
    // The scene does not reload itself; it emits a signal and leaves that to the listener. The
    // menu making this call is a member of the scene, so the listener must not delete the scene
    // before the call has returned.
    actions.reloadScene = [this] { emit reloadRequested(); };
    // An action that came with the devices takes the place of the desktop's own way to open a
    // page.
    actions.openPage =
        m_devices.openPage ? m_devices.openPage : [](const QUrl& page) { QDesktopServices::openUrl(page); };
    MainMenu::Config config;
    config.screenSize = m_config.screenSize;
    // The macro must expand to a string literal, since QStringLiteral works on nothing else.
    config.version = QStringLiteral(KESTRUNE_VERSION);
    config.siteUrl = m_config.settings.siteUrl;
    config.refreshRate = m_screen->refreshRate();
    m_mainMenu = std::make_unique<MainMenu>(MainMenu::Peers{main,
                                                            main,
                                                            *m_store,
                                                            *m_preferences,
                                                            *m_tooltip,
                                                            *m_sTBar,
                                                            *m_homeScreen,
                                                            *m_notification,
                                                            *m_navigation,
                                                            *m_pictures,
                                                            *m_skinHandler,
                                                            *m_background,
                                                            *m_preMessages,
                                                            *m_chat,
                                                            *m_logSaver,
                                                            *m_nameList,
                                                            *m_cameraAdjustment,
                                                            *m_devices.gallery,
                                                            *m_contactBook,
                                                            *m_lastCalls},
                                            std::move(actions), config);
}

// The store starts first, so that every other start step sees the loaded profile; the
// controller starts last.
void Scene::startAll()
{
    // The owners were registered at the end of build, so they are known to the store when it
    // starts.
    m_store->start();
    m_pictures->start();
    m_nameList->MakeList();
    m_contactBook->start();
    // The handler's own current skin is passed back to it. As one of the store's owners it takes
    // part in loading, so this line has to stay behind the store's start.
    m_skinHandler->ChangeSkin(m_skinHandler->activeSkin());
    // The controller is an owner too, so its frame rate is read after the store's start and not
    // while building.
    m_screen->setTargetFrameRate(m_main->framerate);
    m_background->UpdateBlur();
    m_bigClock->UpdateClock();
    m_sTBar->Initialize();
    m_homeScreen->createAppButtons(QStringLiteral("silent"));
    m_lastCalls->ShowLastCalls(QStringLiteral("silent"));
    m_sensors->AddProximitySensor();
    m_internalKeyboard->start();
    // The flag is read here, after AddProximitySensor has run; moved up, this line would give the
    // menu the value from before.
    m_mainMenu->start(m_sensors->sensorAvailable);
    // The sample data goes into the controller, the store, the pictures, the chat and the contact
    // book, so it waits until the store, the pictures and the book have started.
    m_fixture->start();
    // Last, since its conversions of old profiles must see everything the others have put in.
    m_main->start();
}

// Runs after startAll, so the bindings of the views first read objects that are already started
// and loaded.
void Scene::createViews(QQmlEngine& engine, QQuickItem* parentItem)
{
    // The views' module lies in the program's resources.
    engine.addImportPath(QStringLiteral("qrc:/"));
    // The engine is passed in and can outlast a scene, so a provider left by an earlier one is
    // taken out before the new one goes in. The engine owns the providers it is given, hence the
    // plain new.
    engine.removeImageProvider(QStringLiteral("wallpaper"));
    engine.addImageProvider(QStringLiteral("wallpaper"),
                            new WallpaperProvider(m_config.screenSize, m_config.cacheDir));
    engine.removeImageProvider(PictureProvider::host);
    // Gets the picture store's shared cache and its bound for message pictures. This belongs to
    // the present store, so a new scene has to put in a new provider.
    engine.addImageProvider(PictureProvider::host,
                            new PictureProvider(m_pictures->sharedCache(), m_pictures->bounds().message));
    // A resource is loaded at once, so right after this line the component is either ready or has
    // failed; there is no loading state to wait for.
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Kestrune/Views/Root.qml")));
    // The keys are the names of properties in Root.qml and must match them. The values are plain
    // pointers, and the scene stays the owner of what it made.
    const QVariantMap properties = {
        {QStringLiteral("clock"), QVariant::fromValue(&m_devices.clock)},
        {QStringLiteral("main"), QVariant::fromValue(m_main.get())},
        {QStringLiteral("skins"), QVariant::fromValue(m_skinHandler.get())},
        {QStringLiteral("tooltip"), QVariant::fromValue(m_tooltip.get())},
        {QStringLiteral("debugConsole"), m_config.settings.debugConsole},
        {QStringLiteral("debugLog"), QVariant::fromValue(m_debugLog.get())},
        {QStringLiteral("navigation"), QVariant::fromValue(m_navigation.get())},
        {QStringLiteral("statusBar"), QVariant::fromValue(m_sTBar.get())},
        {QStringLiteral("bigClock"), QVariant::fromValue(m_bigClock.get())},
        {QStringLiteral("background"), QVariant::fromValue(m_background.get())},
        {QStringLiteral("lockScreen"), QVariant::fromValue(m_lockScreen.get())},
        {QStringLiteral("greenScreen"), QVariant::fromValue(m_greenScreen.get())},
        {QStringLiteral("brightness"), QVariant::fromValue(m_brightness.get())},
        {QStringLiteral("cameraAdjustment"), QVariant::fromValue(m_cameraAdjustment.get())},
        {QStringLiteral("homeScreen"), QVariant::fromValue(m_homeScreen.get())},
        {QStringLiteral("notification"), QVariant::fromValue(m_notification.get())},
        {QStringLiteral("chat"), QVariant::fromValue(m_chat.get())},
        {QStringLiteral("keyboard"), QVariant::fromValue(m_internalKeyboard.get())},
        {QStringLiteral("gallery"), QVariant::fromValue(m_devices.gallery)},
        {QStringLiteral("telephone"), QVariant::fromValue(m_telephone.get())},
        {QStringLiteral("lastCalls"), QVariant::fromValue(m_lastCalls.get())},
        {QStringLiteral("contactBook"), QVariant::fromValue(m_contactBook.get())},
        {QStringLiteral("recorder"), QVariant::fromValue(m_recorder.get())},
        {QStringLiteral("cameraApp"), QVariant::fromValue(m_cameraApp.get())},
        {QStringLiteral("menu"), QVariant::fromValue(m_mainMenu.get())},
    };
    // The properties are set while the object is being made, so the bindings find them from the
    // start; set afterwards, they would first be evaluated against nothing.
    QObject* object = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    // qFatal ends the program, so the lines below always have an object.
    if (!object)
        qFatal("The views could not be made: %s", qPrintable(component.errorString()));
    // The top element of Root.qml must be an Item: for anything else the cast gives null, and the
    // next line uses it unchecked.
    m_root = qobject_cast<QQuickItem*>(object);
    m_root->setParentItem(parentItem);
}
