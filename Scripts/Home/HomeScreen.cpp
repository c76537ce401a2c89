/*
 * Serves the home screen's app buttons as a list model and carries out what a tap on one does.
 * UpdateInboxNotes works out the visible apps, their places and badges from the app table and the
 * phone state, and stores them in m_shown, from which data() answers. A changed counter or switch
 * therefore reaches the buttons only when UpdateInboxNotes runs again. The overlay texts are
 * instead computed from the phone state at each call. Taps change the phone state, the visible
 * screens and the navigation, or load the stored profile again.
 */
#include "Scripts/Home/HomeScreen.h"

#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Messenger/Chat.h"

HomeScreen::HomeScreen(Peers peers, QObject* parent) : QAbstractListModel(parent), m_peers(peers)
{
    // The overlay texts are not stored, so a change of the phone state only has to be passed on as
    // a signal to have them read again.
    connect(&m_peers.main, &PhoneState::changed, this, &HomeScreen::overlayChanged);
}

namespace {
// Up to ten the count itself, beyond that "10+".
QString overlayText(bool on, int count)
{
    if (!on)
        return {};
    // A count of zero shows as "0" while its switch is on, unlike the app badges, which stay empty
    // at zero.
    return count <= 10 ? QString::number(count) : QStringLiteral("10+");
}
} // namespace

QString HomeScreen::overlayCall() const
{
    return overlayText(m_showHomescreen && m_peers.main.inboxCallToggle, m_peers.main.inboxCallValue);
}

QString HomeScreen::overlayMessage() const
{
    return overlayText(m_showHomescreen && m_peers.main.inboxMessageToggle, m_peers.main.inboxMessageValue);
}

void HomeScreen::setShowHomescreen(bool show)
{
    if (m_showHomescreen == show)
        return;
    // The new value is stored before the signals, so a listener reads it at once. Both signals are
    // needed because the overlay texts are empty while the home screen is hidden.
    m_showHomescreen = show;
    emit showHomescreenChanged();
    emit overlayChanged();
}

void HomeScreen::createAppButtons(const QString& silentmode)
{
    m_peers.main.set(&PhoneState::AppButtonCanvas, true);
    // In silent mode the canvas ends switched off, yet the buttons are still worked out below.
    if (silentmode == QLatin1String("silent"))
        m_peers.main.set(&PhoneState::AppButtonCanvas, false);
    UpdateInboxNotes();
}

QString HomeScreen::badgeFor(const AppEntry& app) const
{
    const MainFields& m = m_peers.main;
    int count = 0;
    switch (app.badge) {
    case AppEntry::Badge::None:
        return {};
    case AppEntry::Badge::Calls:
        count = m.inboxCallValue;
        break;
    case AppEntry::Badge::Messages:
        count = m.inboxMessageValue;
        break;
    case AppEntry::Badge::Mails:
        count = m.inboxMailValue;
        break;
    }
    // The badge follows the counter alone, not the inbox switches, and is not capped: 12 shows as
    // "12" here but as "10+" in the overlay.
    return count != 0 ? QString::number(count) : QString();
}

void HomeScreen::UpdateInboxNotes()
{
    std::vector<Shown> shown;
    std::vector<const AppEntry*> optional;
    int fixed = 0;
    for (const AppEntry& app : apps::table()) {
        // Row 0 belongs to the fixed apps, with columns numbered in table order.
        if (!app.toggle)
            shown.push_back({&app, badgeFor(app), 0, fixed++});
        else if (m_peers.main.*app.toggle)
            optional.push_back(&app);
    }
    // Optional apps fill the rows above the fixed ones, the first row just above them, each
    // row from the left as a phone fills its pages.
    const int count = int(optional.size());
    // With four columns, the sixth optional app has i = 5 and lands in row 1 + 5 / 4 = 2, column 5
    // % 4 = 1.
    for (int i = 0; i < count; ++i) {
        const AppEntry& app = *optional[std::size_t(i)];
        shown.push_back({&app, badgeFor(app), 1 + i / columns, i % columns});
    }
    // Rounds up so that a part-filled row counts: six optional apps in four columns give 1 + (6 +
    // 3) / 4 = 3 rows, and none gives 1.
    m_rows = 1 + (count + columns - 1) / columns;
    // The same apps in the same places keep their buttons, so that a touch that changed only a
    // badge never takes away the button under the finger.
    const bool samePlaces = std::equal(shown.begin(), shown.end(), m_shown.begin(), m_shown.end(),
                                       [](const Shown& a, const Shown& b) {
                                           // Comparing addresses is enough because the table is
                                           // built once and its entries stay where they are.
                                           return a.app == b.app && a.row == b.row && a.column == b.column;
                                       });
    if (samePlaces) {
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i].badge != m_shown[i].badge) {
                m_shown[i].badge = shown[i].badge;
                emit dataChanged(index(int(i)), index(int(i)), {BadgeRole});
            }
    } else {
        // The swap has to lie between the begin and end calls, since views drop what they know of
        // the old rows there.
        beginResetModel();
        m_shown = std::move(shown);
        endResetModel();
    }
    emit layoutChanged();
    // The overlay badges read the counters too, whoever changed them.
    emit overlayChanged();
}

void HomeScreen::RandomizeAppButtons()
{
    // Clearing first keeps a second call from doubling the list. The order is that of the names
    // below, not of the table: ABRetro comes before ABCalendar. A name without a table entry adds
    // nothing.
    m_abList.clear();
    for (const char* name :
         {"ABInternet", "ABRetro", "ABCalendar", "ABCamera", "ABGallery", "ABClock", "ABDating1", "ABDating2",
          "ABFinance", "ABMusic", "ABRadar", "ABWeather", "ABSocial1", "ABEmail"})
        for (const AppEntry& app : apps::table())
            if (qstrcmp(app.objectName, name) == 0)
                m_abList.push_back(&app);
}

// An app without a branch here, such as ABMusic, does nothing when tapped. The camera answers only
// while cameraEnabled is set.
void HomeScreen::tap(const QString& objectName)
{
    if (objectName == QLatin1String("ABPhone"))
        openPhone();
    else if (objectName == QLatin1String("ABSettings"))
        openSettings();
    else if (objectName == QLatin1String("ABContacts")) {
        m_peers.screens.ShowMenu(QStringLiteral("HomeScreen"), false);
        m_peers.screens.ShowMenu(QStringLiteral("PhoneContactBook"), true);
    } else if (objectName == QLatin1String("ABChat"))
        openChat();
    else if (objectName == QLatin1String("ABCamera")) {
        if (m_peers.main.cameraEnabled)
            emit cameraRequested();
    } else if (objectName == QLatin1String("ABRecorder"))
        m_peers.screens.ShowMenu(QStringLiteral("Rekorder"), true);
    else if (objectName == QLatin1String("ABClock"))
        reloadFromClock();
}

void HomeScreen::openPhone()
{
    m_peers.screens.ShowMenu(QStringLiteral("HomeScreen"), false);
    m_peers.screens.ShowMenu(QStringLiteral("Phone"), true);
    PhoneState& main = m_peers.main;
    // Without missed calls, the counter, the status bar and the signal are all left alone.
    // Otherwise the fields are set directly and reported together by one notify().
    if (main.inboxCallValue > 0) {
        main.inboxCallToggle = false;
        main.inboxCallValue = 0;
        main.notify();
        m_peers.sTBar.UpdateStatusbar();
        if (main.callNotification)
            emit missedCallsSeen();
    }
    m_peers.navigation.NavigationStateChange(QStringLiteral("Phone"));
}

// After a new-message notification the icon opens the active chat where the notifications
// left it; without a stored chat of that name, the list.
void HomeScreen::openChat()
{
    PhoneState& main = m_peers.main;
    if (main.openNewMsg)
        if (const ChatHistoryPtr chat = m_peers.store.gameData()->chats.ChatList->find(main.active_chat)) {
            // The shared pointer from the condition keeps the chat alive during this call, even if
            // the list were to change meanwhile.
            openNotifiedChat(*chat);
            return;
        }
    m_peers.screens.ShowMenu(QStringLiteral("HomeScreen"), false);
    m_peers.screens.ShowMenu(QStringLiteral("Chat"), true);
    m_peers.navigation.NavigationStateChange(QStringLiteral("Chat"));
    // Opening the list counts as having seen the messages of every chat, so the whole counter goes
    // to zero.
    main.inboxMessageValue = 0;
    main.inboxMessageToggle = false;
    main.notify();
    m_peers.sTBar.UpdateStatusbar();
}

void HomeScreen::openNotifiedChat(const ChatHistory& chat)
{
    PhoneState& main = m_peers.main;
    m_peers.chat.window()->newChatWindow(chat.ContactName);
    emit notifiedChatOpened();
    main.inboxMessageValue = 0;
    main.inboxMessageToggle = false;
    // Once the notified chat has been opened, the next tap on the icon leads to the list, until
    // openNewMsg is set again.
    main.openNewMsg = false;
    main.notify();
    m_peers.screens.ShowMenu(QStringLiteral("HomeScreen"), false);
    m_peers.screens.ShowMenu(QStringLiteral("Chatwindow"), true);
    m_peers.navigation.NavigationStateChange(QStringLiteral("Chatwindow"));
    m_peers.sTBar.UpdateStatusbar();
}

void HomeScreen::openSettings()
{
    // The profile is loaded before the signal, so listeners find the reloaded record.
    m_peers.store.LoadProfile();
    emit profileReloaded();
    m_peers.screens.ShowMainMenu(true);
}

// The take starts again on the stored profile, at the active chat's starting message.
void HomeScreen::reloadFromClock()
{
    // Loading comes first, so the chat below is looked up in the reloaded record. If the active
    // chat is not in it, the window's starting message stays as it was.
    m_peers.store.LoadProfile();
    if (const ChatHistoryPtr active =
            m_peers.store.gameData()->chats.ChatList->find(m_peers.main.active_chat))
        m_peers.chat.window()->setActStartingMsg(active->startingMsg);
    emit profileReloaded();
    emit takeStartedAgain();
    m_peers.sTBar.UpdateStatusbar();
    // The loaded profile may hold other switches and counters, so the buttons are worked out
    // again.
    UpdateInboxNotes();
}

int HomeScreen::rowCount(const QModelIndex& parent) const
{
    // The list is flat: an entry has no children of its own.
    return parent.isValid() ? 0 : int(m_shown.size());
}

QVariant HomeScreen::data(const QModelIndex& index, int role) const
{
    // An index past the end or from another model gives an empty value, so the row can be used
    // below to index m_shown.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Shown& shown = m_shown[std::size_t(index.row())];
    switch (role) {
    case NameRole:
        return QString::fromLatin1(shown.app->objectName);
    case LabelRole:
        return shown.app->label;
    case TopRole:
        return shown.app->top;
    case BottomRole:
        return shown.app->bottom;
    case GlyphRole:
        return shown.app->glyph;
    case BadgeRole:
        return shown.badge;
    case RowRole:
        return shown.row;
    case ColumnRole:
        return shown.column;
    default:
        return {};
    }
}

// A new role needs a name here as well as a case in data().
QHash<int, QByteArray> HomeScreen::roleNames() const
{
    return {{NameRole, "name"},   {LabelRole, "label"}, {TopRole, "topColor"}, {BottomRole, "bottomColor"},
            {GlyphRole, "glyph"}, {BadgeRole, "badge"}, {RowRole, "row"},      {ColumnRole, "column"}};
}
