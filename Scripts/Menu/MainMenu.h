#pragma once
// The hidden operator menu: its sizes, the switch between its main panel and its sections,
// the popup host, and the only way out, which saves the profile and returns to the home screen.
// Each section's rules are a class of its own; this one ties them together.

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/ScreenSwitch.h"
#include "Scripts/Menu/CallSection.h"
#include "Scripts/Menu/ChatListSection.h"
#include "Scripts/Menu/ChatSection.h"
#include "Scripts/Menu/ContactSection.h"
#include "Scripts/Menu/DesignSection.h"
#include "Scripts/Menu/EditChatPanel.h"
#include "Scripts/Menu/InfoSection.h"
#include "Scripts/Menu/MenuMetrics.h"
#include "Scripts/Menu/PopupHost.h"
#include "Scripts/Menu/ProfileSection.h"
#include "Scripts/Menu/StatusSection.h"

#include <QObject>
#include <QSize>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

class BackgroundHandler;
class Chat;
class ContactBook;
class LastCalls;
class DataPersistanceManager;
class FrontCameraAdjustment;
class Gallery;
class HomeScreen;
class LogSaver;
class NameList;
class Navigation;
class Notification;
class Pictures;
class Preferences;
class PreMessages;
class STBar;
class SkinHandler;
class Tooltip;

class MainMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    Q_PROPERTY(MenuMetrics metrics READ metrics CONSTANT)
    Q_PROPERTY(QVariantMap panels READ panels NOTIFY panelsChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(PopupHost* popups READ popups CONSTANT)
    Q_PROPERTY(StatusSection* status READ status CONSTANT)
    Q_PROPERTY(CallSection* call READ call CONSTANT)
    Q_PROPERTY(DesignSection* design READ design CONSTANT)
    Q_PROPERTY(ChatSection* chatOptions READ chatOptions CONSTANT)
    Q_PROPERTY(InfoSection* info READ info CONSTANT)
    Q_PROPERTY(ProfileSection* profile READ profile CONSTANT)
    Q_PROPERTY(ContactSection* contacts READ contacts CONSTANT)
    Q_PROPERTY(ChatListSection* chats READ chats CONSTANT)
    Q_PROPERTY(EditChatPanel* chatEditor READ chatEditor CONSTANT)
public:
    struct Peers {
        PhoneState& main;
        ScreenSwitch& screens;
        DataPersistanceManager& store;
        Preferences& preferences;
        Tooltip& tooltip;
        STBar& sTBar;
        HomeScreen& homeScreen;
        Notification& notification;
        Navigation& navigation;
        Pictures& pictures;
        SkinHandler& skinHandler;
        BackgroundHandler& background;
        PreMessages& preMessages;
        Chat& chat;
        LogSaver& logSaver;
        const NameList& nameList;
        FrontCameraAdjustment& cameraAdjustment;
        Gallery& gallery;
        ContactBook& contactBook;
        LastCalls& lastCalls;
    };
    // What the menu asks of the controller and the program, which lie above it.
    struct Actions {
        std::function<void(const QString&)> loadProfile;
        std::function<ProfileSection::NewProfile(const QString&, bool, const QString&)> createProfile;
        std::function<void()> updateColors;
        // Loads the whole phone anew, after the frame rate changed.
        std::function<void()> reloadScene;
        std::function<void(const QUrl&)> openPage;
    };
    struct Config {
        QSize screenSize{1080, 2400};
        QString version;
        QString siteUrl;
        double refreshRate = 60;
    };
    static const QStringList panelNames;

    MainMenu(Peers peers, Actions actions, Config config, QObject* parent = nullptr);

    // Once, before the first frame, when the sensors have been looked for.
    void start(bool sensorAvailable);

    MenuMetrics metrics() const { return m_metrics; }
    QVariantMap panels() const { return m_panels; }
    bool panelShown(const QString& panel) const { return m_panels.value(panel).toBool(); }
    bool saving() const { return m_saving; }
    PopupHost* popups() { return &m_popups; }
    StatusSection* status() { return &m_status; }
    CallSection* call() { return &m_call; }
    DesignSection* design() { return &m_design; }
    ChatSection* chatOptions() { return &m_chatOptions; }
    InfoSection* info() { return &m_info; }
    ProfileSection* profile() { return &m_profile; }
    ContactSection* contacts() { return &m_contacts; }
    ChatListSection* chats() { return &m_chats; }
    EditChatPanel* chatEditor() { return &m_chatEditor; }

    // Shows or hides a panel by its menu name; any other name changes nothing.
    Q_INVOKABLE void ShowMenu(const QString& menu, bool show);
    // The main panel's buttons, by object name, and each section's back button, by panel.
    Q_INVOKABLE void open(const QString& button);
    Q_INVOKABLE void back(const QString& panel);
    // Saves and leaves the menu for the home screen, with `tooltipString` in the message box,
    // or the failure when the profile could not be stored. Gives whether it was stored.
    bool SaveAndExit(const QString& tooltipString);
    void updateAllSettings();

signals:
    void panelsChanged();
    void savingChanged();
    // A section was opened: its view goes back to the top.
    void scrolledToTop(const QString& panel);

private:
    MenuPopup* makePopup(const QString& type, QObject* parent);
    void leaveDesign();
    void setPanel(const QString& panel, bool shown);
    void settleActiveChat();

    Peers m_peers;
    Actions m_actions;
    Config m_config;
    MenuMetrics m_metrics;
    QVariantMap m_panels;
    bool m_saving = false;
    PopupHost m_popups;
    StatusSection m_status;
    CallSection m_call;
    DesignSection m_design;
    ChatSection m_chatOptions;
    InfoSection m_info;
    ProfileSection m_profile;
    ContactSection m_contacts;
    EditChatPanel m_chatEditor;
    ChatListSection m_chats;
};
