#include "app/Scene.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/DebugLog.h"
#include "Scripts/Core/LogSaver.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/Core/Tooltip.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "platform/Clock.h"
#include "platform/DeviceInfo.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Screen.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

Scene::Scene(Config config, Devices devices, QQmlEngine& engine, QQuickItem* parentItem)
    : m_config(std::move(config)), m_devices(devices)
{
    build();
    startAll();
    createViews(engine, parentItem);
}

Scene::~Scene()
{
    delete m_root;
}

void Scene::build()
{
    const Settings& settings = m_config.settings;
    m_preferences = std::make_unique<Preferences>(m_config.dataDir);
    // The log comes first, so that the run's header precedes every message of the run.
    m_tooltip = std::make_unique<Tooltip>(m_devices.clock);
    m_http = std::make_unique<Http>(m_devices.clock);
    m_logSaver = std::make_unique<LogSaver>(
        LogSaver::Peers{m_devices.clock, m_devices.log, *m_preferences, *m_tooltip, *m_http},
        LogSaver::Config{m_config.dataDir, settings.serverUrl, DeviceInfo::current()});
    m_logSaver->enable();
    m_debugLog = std::make_unique<DebugLog>(m_devices.clock);
    if (settings.debugConsole)
        m_debugLog->enable(m_devices.log);
    m_screen = std::make_unique<Screen>(m_config.screenSize);

    DataPersistanceManager::Config storeConfig;
    storeConfig.dataDir = m_config.dataDir;
    storeConfig.useEncryption = settings.useEncryption;
    storeConfig.encryptionCodeWord = settings.encryptionCodeWord;
    storeConfig.defaults = {m_config.screenSize.width(), settings.lsPassword};
    m_store = std::make_unique<DataPersistanceManager>(storeConfig, *m_preferences);

    m_skinHandler = std::make_unique<SkinHandler>();
    m_main = std::make_unique<MAIN>(MAIN::Peers{m_devices.clock, *m_screen, *m_store, *m_skinHandler});
    m_main->emojisEnabled = settings.emojisEnabled;
    m_main->cameraEnabled = settings.cameraEnabled;

    for (IDataPersistance* owner :
         std::initializer_list<IDataPersistance*>{m_main.get(), m_skinHandler.get()})
        m_store->addOwner(owner);
}

// The store starts first, so that every other start step sees the loaded profile; the
// controller starts last.
void Scene::startAll()
{
    m_store->start();
    m_skinHandler->ChangeSkin(m_skinHandler->activeSkin());
    m_screen->setTargetFrameRate(m_main->framerate);
    m_main->start();
}

void Scene::createViews(QQmlEngine& engine, QQuickItem* parentItem)
{
    // The views' module lies in the program's resources.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/Kestrune/Views/Root.qml")));
    const QVariantMap properties = {
        {QStringLiteral("clock"), QVariant::fromValue(&m_devices.clock)},
        {QStringLiteral("main"), QVariant::fromValue(m_main.get())},
        {QStringLiteral("skins"), QVariant::fromValue(m_skinHandler.get())},
        {QStringLiteral("tooltip"), QVariant::fromValue(m_tooltip.get())},
        {QStringLiteral("debugConsole"), m_config.settings.debugConsole},
        {QStringLiteral("debugLog"), QVariant::fromValue(m_debugLog.get())},
    };
    QObject* object = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    if (!object)
        qFatal("The views could not be made: %s", qPrintable(component.errorString()));
    m_root = qobject_cast<QQuickItem*>(object);
    m_root->setParentItem(parentItem);
}
