#include "Scripts/Menu/MainMenu.h"

#include "Scripts/Core/LogSaver.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/PreMessages.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/Core/Tooltip.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Home/HomeScreen.h"
#include "Scripts/Home/Notification.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Phone/LastCalls.h"
#include "Scripts/Shell/Navigation.h"
#include "Scripts/Shell/STBar.h"
#include "Scripts/templates/AppPickerPopup.h"
#include "Scripts/templates/BGImagePickerPopup.h"
#include "Scripts/templates/CustomColorPopup.h"
#include "Scripts/templates/EditMsgPopup.h"
#include "Scripts/templates/EmojiPickerPopup.h"
#include "Scripts/templates/NewChatPopup.h"
#include "Scripts/templates/NewChatsPopup.h"
#include "Scripts/templates/NewContactPopup.h"
#include "Scripts/templates/NewContactsPopup.h"
#include "Scripts/templates/NewLastCallsPopup.h"
#include "platform/Device.h"
#include "platform/Gallery.h"
#include "platform/Log.h"

const QStringList MainMenu::panelNames = {
    QStringLiteral("mainPanel"),         QStringLiteral("callPanel"),
    QStringLiteral("infoPanel"),         QStringLiteral("statusPanel"),
    QStringLiteral("ProfilePanel"),      QStringLiteral("ProfilePanel_create"),
    QStringLiteral("ProfilePanel_load"), QStringLiteral("DesignPanel"),
    QStringLiteral("ContactPanel"),      QStringLiteral("ChatPanel"),
    QStringLiteral("EditChatPanel"),     QStringLiteral("AllChatPanel"),
    QStringLiteral("ActionsPanel")};

namespace {
struct Switch {
    const char* menu;
    const char* shows;
    const char* opposite; // "" for none
};
// Each menu name shows its panel as asked and sets the panel it stands in for the other way.
const Switch switches[] = {
    {"CallMenu", "callPanel", "mainPanel"},
    {"StatusMenu", "statusPanel", "mainPanel"},
    {"DesignMenu", "DesignPanel", "mainPanel"},
    {"ContactMenu", "ContactPanel", "mainPanel"},
    {"ChatMenu", "ChatPanel", "mainPanel"},
    {"ActionsMenu", "ActionsPanel", "mainPanel"},
    {"InfoMenu", "infoPanel", "mainPanel"},
    {"ProfileMenu", "ProfilePanel", "mainPanel"},
    {"ProfileMenuCreate", "ProfilePanel_create", "ProfilePanel"},
    {"ProfileMenuLoad", "ProfilePanel_load", "ProfilePanel"},
    {"AllChatPanel", "AllChatPanel", "ChatPanel"},
    {"EditChatPanel", "EditChatPanel", "ChatPanel"},
};
// The main panel hides these, but not the contact and chat sections or the sub-panels.
const char* const hiddenByMain[] = {"callPanel",    "infoPanel",   "statusPanel",
                                    "ProfilePanel", "DesignPanel", "ActionsPanel"};
} // namespace

MainMenu::MainMenu(Peers peers, Actions actions, Config config, QObject* parent)
    : QObject(parent), m_peers(peers), m_actions(std::move(actions)), m_config(std::move(config)),
      m_metrics(MenuMetrics::forScreen(m_config.screenSize.width(), m_config.screenSize.height())),
      m_status(peers.main),
      m_call({peers.main, peers.pictures, peers.nameList, peers.gallery, peers.tooltip}),
      m_design({peers.main, peers.skinHandler, peers.background, peers.store, peers.tooltip, m_popups,
                peers.cameraAdjustment, peers.gallery},
               m_config.refreshRate, m_actions.reloadScene),
      m_chatOptions(peers.main, m_popups),
      m_info({peers.logSaver, peers.tooltip, m_actions.openPage}, m_config.siteUrl, m_config.version),
      m_profile({peers.store, peers.preferences, peers.tooltip, m_popups, *this, m_actions.loadProfile,
                 m_actions.createProfile}),
      m_contacts({peers.contactBook, peers.lastCalls, peers.tooltip, m_popups}),
      m_chatEditor({peers.main, peers.pictures, peers.preMessages, peers.store, peers.tooltip, m_popups,
                    peers.gallery, [this](const QString& menu, bool show) { ShowMenu(menu, show); },
                    [this] {
                        setPanel(QStringLiteral("EditChatPanel"), true);
                        emit panelsChanged();
                    },
                    [this] { return panelShown(QStringLiteral("EditChatPanel")); },
                    [this] { m_chats.UpdateChatPanels(); }}),
      m_chats({peers.main, peers.preMessages, peers.chat, m_popups, m_chatEditor,
               [this](const QString& menu, bool show) { ShowMenu(menu, show); }})
{
    for (const QString& panel : panelNames)
        m_panels.insert(panel, panel == QLatin1String("mainPanel"));
    m_popups.setFactory([this](const QString& type, QObject* parent) { return makePopup(type, parent); });
    // The log upload belongs to the menu: once the menu is switched off, its answer would land
    // on whatever screen the take has reached, so it is dropped.
    connect(&peers.main, &PhoneState::changed, this, [this] {
        if (!m_peers.main.MainMenuCanvas)
            m_peers.logSaver.CancelUpload();
    });
    // Every picture the gallery hands over is noted in the log, whoever asked for it.
    connect(&peers.gallery, &Gallery::picked, this, [](Gallery::Request, const QString& path, int) {
        logs::message(QStringLiteral("\n OnImageLoad : Image Path : ") + path);
    });
}

void MainMenu::start(bool sensorAvailable)
{
    // On a phone the gallery's pictures need the owner's leave, asked for before the first pick.
    device::requestPermission(device::permissions::readPictures);
    if (m_actions.updateColors)
        m_actions.updateColors();
    m_call.start(sensorAvailable);
}

MenuPopup* MainMenu::makePopup(const QString& type, QObject* parent)
{
    if (type == QLatin1String("AppPicker"))
        return new AppPickerPopup(m_peers.main, parent);
    if (type == QLatin1String("BGImagePicker"))
        return new BGImagePickerPopup(m_peers.background, parent);
    if (type == QLatin1String("addCustomColor"))
        return new CustomColorPopup(
            {m_peers.main, m_actions.updateColors, [this] { m_popups.PopupCancel(); }}, parent);
    // The popups draw numbers that are theirs alone: the incoming caller keeps its own.
    const NameList& names = m_peers.nameList;
    auto randomNumber = [&names] { return CallSection::generateRandomNumber(names); };
    auto close = [this] { m_popups.PopupCancel(); };
    if (type == QLatin1String("newContact"))
        return new NewContactPopup(
            {m_peers.contactBook, m_peers.pictures, m_peers.tooltip, m_peers.gallery, randomNumber, close},
            parent);
    if (type == QLatin1String("newContacts"))
        return new NewContactsPopup(m_peers.contactBook, m_peers.tooltip, close, parent);
    if (type == QLatin1String("newChatContact"))
        return new NewChatPopup({m_peers.main, m_peers.preMessages, m_peers.tooltip, m_chatEditor, close},
                                parent);
    if (type == QLatin1String("newChats"))
        return new NewChatsPopup(m_peers.preMessages, m_peers.tooltip, close, parent);
    if (type == QLatin1String("editMsg"))
        return new EditMsgPopup(
            {m_chatEditor, m_peers.pictures, m_peers.tooltip, m_peers.gallery, m_popups, m_peers.main},
            parent);
    if (type == QLatin1String("EmojiPicker"))
        return new EmojiPickerPopup(parent);
    if (type == QLatin1String("newLastCalls"))
        return new NewLastCallsPopup({m_peers.lastCalls, m_peers.tooltip, randomNumber, close}, parent);
    return nullptr;
}

void MainMenu::setPanel(const QString& panel, bool shown)
{
    if (m_panels.value(panel).toBool() == shown)
        return;
    m_panels.insert(panel, shown);
}

void MainMenu::ShowMenu(const QString& menu, bool show)
{
    if (menu == QLatin1String("PopupPanel")) {
        // The popup panel is the host's, and stands in for no other panel.
        m_popups.setShown(show);
        return;
    }
    if (menu == QLatin1String("MainMenu")) {
        setPanel(QStringLiteral("mainPanel"), show);
        for (const char* panel : hiddenByMain)
            setPanel(QLatin1String(panel), !show);
    } else {
        const auto found = std::find_if(std::begin(switches), std::end(switches),
                                        [&menu](const Switch& s) { return menu == QLatin1String(s.menu); });
        if (found == std::end(switches))
            return;
        setPanel(QLatin1String(found->shows), show);
        setPanel(QLatin1String(found->opposite), !show);
    }
    emit panelsChanged();
}

void MainMenu::open(const QString& button)
{
    if (button == QLatin1String("main_btn_call")) {
        ShowMenu(QStringLiteral("CallMenu"), true);
        updateAllSettings();
        emit scrolledToTop(QStringLiteral("callPanel"));
    } else if (button == QLatin1String("main_btn_status")) {
        ShowMenu(QStringLiteral("StatusMenu"), true);
        updateAllSettings();
        emit scrolledToTop(QStringLiteral("statusPanel"));
    } else if (button == QLatin1String("main_btn_design")) {
        ShowMenu(QStringLiteral("DesignMenu"), true);
        updateAllSettings();
        emit scrolledToTop(QStringLiteral("DesignPanel"));
    } else if (button == QLatin1String("main_btn_contacts")) {
        ShowMenu(QStringLiteral("ContactMenu"), true);
    } else if (button == QLatin1String("main_btn_chat")) {
        ShowMenu(QStringLiteral("ChatMenu"), true);
        updateAllSettings();
        emit scrolledToTop(QStringLiteral("ChatPanel"));
    } else if (button == QLatin1String("main_btn_save")) {
        SaveAndExit(QStringLiteral("Profil gespeichert!"));
    } else if (button == QLatin1String("main_btn_info")) {
        ShowMenu(QStringLiteral("InfoMenu"), true);
        emit scrolledToTop(QStringLiteral("infoPanel"));
    } else if (button == QLatin1String("main_btn_profiles")) {
        ShowMenu(QStringLiteral("ProfileMenu"), true);
        m_profile.UpdateProfileInfos();
    }
}

void MainMenu::back(const QString& panel)
{
    if (panel == QLatin1String("callPanel") || panel == QLatin1String("statusPanel") ||
        panel == QLatin1String("ActionsPanel")) {
        ShowMenu(QStringLiteral("MainMenu"), true);
        updateAllSettings();
    } else if (panel == QLatin1String("infoPanel") || panel == QLatin1String("ProfilePanel")) {
        ShowMenu(QStringLiteral("MainMenu"), true);
    } else if (panel == QLatin1String("DesignPanel")) {
        leaveDesign();
    } else if (panel == QLatin1String("ContactPanel")) {
        ShowMenu(QStringLiteral("ContactMenu"), false);
    } else if (panel == QLatin1String("ChatPanel")) {
        ShowMenu(QStringLiteral("ChatMenu"), false);
    } else if (panel == QLatin1String("AllChatPanel")) {
        m_chats.back();
    }
}

// The chosen colour scheme takes effect, and the lists that carry it are made again unseen.
void MainMenu::leaveDesign()
{
    ShowMenu(QStringLiteral("DesignMenu"), false);
    m_peers.skinHandler.ChangeSkin(m_peers.skinHandler.activeSkin());
    m_peers.contactBook.DestroyContactBook();
    m_peers.contactBook.CreateContactBook(QStringLiteral("silent"));
    m_peers.lastCalls.DestroyLastContacts();
    m_peers.lastCalls.ShowLastCalls(QStringLiteral("silent"));
    updateAllSettings();
}

// Every control shows the phone state as it is, so the refresh only does what no binding can.
void MainMenu::updateAllSettings()
{
    m_peers.contactBook.CheckForICMainContact();
    m_chatOptions.refresh();
}

// The profile's active chat, or the first one when none is set or the name matches no chat.
void MainMenu::settleActiveChat()
{
    PhoneState& main = m_peers.main;
    const auto& chats = m_peers.preMessages.ChatList->items;
    ChatHistoryPtr active =
        main.active_chat.isEmpty() ? nullptr : m_peers.preMessages.ChatList->find(main.active_chat);
    if (!active && !chats.empty())
        active = chats.front();
    main.set(&MainFields::active_chat, active ? active->ContactName : QString());
    m_peers.chat.window()->setActStartingMsg(active ? active->startingMsg : 0);
}

bool MainMenu::SaveAndExit(const QString& tooltipString)
{
    m_saving = true;
    emit savingChanged();
    // The chat made active here is the one stored, so that R and the next start keep it.
    settleActiveChat();
    const bool saved = m_peers.store.SaveProfile();
    m_peers.sTBar.UpdateStatusbar();
    m_peers.homeScreen.UpdateInboxNotes();
    m_peers.lastCalls.UpdateLastCalls();
    m_peers.notification.NewTake();
    m_peers.pictures.ReloadPicturesToArray();
    m_peers.tooltip.Show(saved ? tooltipString : Tooltip::saveFailed(), false);
    m_peers.main.set(&PhoneState::isWriting, false);
    m_saving = false;
    emit savingChanged();
    m_peers.screens.ShowMenu(QStringLiteral("HomeScreen"), true);
    m_peers.navigation.NavigationStateChange(QStringLiteral("HomeScreen"));
    m_peers.screens.ShowMainMenu(false);
    return saved;
}
