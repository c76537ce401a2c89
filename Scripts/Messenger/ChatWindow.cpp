/*
 * Plays a prepared chat from a private copy of it. newChatWindow looks up the stored chat, copies
 * it and works out the cursor; build then turns the entries up to the cursor into rows. After
 * that, bubbles are only appended, through AddMsg or AddHistoryMessage, and both end in
 * PlaceNewMsg. m_cursor counts entries of the copy, not rows: entries that draw nothing have an
 * index but no row. Most actions do nothing, or refuse, until a copy exists.
 */
#include "Scripts/Messenger/ChatWindow.h"

#include "Scripts/Messenger/TakeMessages.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/RandomDraw.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/Core/Tooltip.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Shell/Navigation.h"
#include "platform/Log.h"

namespace {
// The name of the incoming bubble that shows a message of this style.
QString incomingBubbleName(const QString& style)
{
    // The result only goes into the log line of deleteLastIncomingMessage; no bubble is chosen by
    // it.
    if (style == words::voice)
        return QStringLiteral("genericVoicemailIn");
    if (style == words::picture)
        return QStringLiteral("framelessPictureBubble");
    if (style == words::pictureBundle)
        return QStringLiteral("genericPictureBubble");
    return style;
}

// Styles that draw a row; any other, the placeholder of an "Empty Chat" among them, draws none.
bool drawable(const QString& style)
{
    // build and PlaceNewMsg both ask this, so a chat opened anew and one played on show the same
    // kinds of rows.
    return style == words::text || style == words::voice || style == words::picture || style == words::date ||
           style == words::pictureBundle;
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}
} // namespace

ChatWindow::ChatWindow(Peers peers, QObject* parent)
    : QObject(parent), m_p(peers), m_gallery(peers.main, peers.navigation, peers.statusBar)
{
    // One signal covers the whole phone state, so statusText and statusDot are read again on any
    // change it reports, not just on the contact's flags.
    connect(&m_p.main, &PhoneState::changed, this, &ChatWindow::statusChanged);
}

ChatHistoryPtr ChatWindow::storedChat(const QString& name) const
{
    // May come back null, which newChatWindow takes as a chat that can't be opened.
    return m_p.store.gameData()->chats.ChatList->find(name);
}

ChatHistoryPtr ChatWindow::MakeNewTmpHistory(const ChatHistory& history)
{
    auto copy = std::make_shared<ChatHistory>(history);
    if (history.isEmpty) {
        // An "Empty Chat" opens showing nothing: an invisible placeholder stands first.
        ChatMessage placeholder;
        placeholder.style = words::empty;
        placeholder.state = words::in;
        // This shifts the copy against the stored chat: stored message 0 stands at index 1 of the
        // copy, message 1 at index 2. An index must therefore not be carried from one to the other
        // unconverted.
        copy->history.insert(copy->history.begin(), placeholder);
    }
    return copy;
}

void ChatWindow::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

void ChatWindow::setActStartingMsg(int cursor)
{
    // Moves only the number. No row is added or taken away, so the caller has to place the
    // matching bubble itself.
    m_cursor = cursor;
}

QColor ChatWindow::panelColor() const
{
    // Skin 1 is the light design; any other number gets the dark colours. The four colour getters
    // share this test and have chatChanged as their notify signal, so bindings read them again
    // when a chat is opened or cleared.
    return m_p.skinHandler.activeSkin() == 1 ? QColor(240, 240, 240) : QColor(30, 30, 30);
}

QColor ChatWindow::fontColor() const
{
    return m_p.skinHandler.activeSkin() == 1 ? QColor(100, 100, 100) : QColor(255, 255, 255);
}

QColor ChatWindow::lastmsgFontColor() const
{
    // The alpha of 200 out of 255 lets about a fifth of the background through.
    return m_p.skinHandler.activeSkin() == 1 ? QColor(115, 115, 115, 200) : QColor(255, 255, 255, 200);
}

QColor ChatWindow::historyBackgroundColor() const
{
    return m_p.skinHandler.activeSkin() == 1 ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

void ChatWindow::attachPictures(const Pictures& pictures)
{
    // Only the address is kept, here and in the rows, so the object must outlive both.
    m_pictures = &pictures;
    m_rows.setPictures(&pictures);
    m_gallery.attachPictures(pictures);
}

ShownPicture ChatWindow::avatar() const
{
    // Needs both the picture source and a copied chat; before that an empty picture is returned.
    return m_pictures && m_copy ? m_pictures->LoadChatProfilePicture(*m_copy) : ShownPicture{};
}

QString ChatWindow::contactName() const
{
    return m_copy ? m_copy->ContactName : QString();
}

QString ChatWindow::statusText() const
{
    // Typing is asked first and wins over both other texts. statusDot follows the same idea: it is
    // lit for a typing contact even if the online flag is off.
    if (m_p.main.chatcontactIsWriting)
        return QStringLiteral("schreibt...");
    return m_p.main.chatcontactIsOnline ? QStringLiteral("Online") : QStringLiteral("Offline");
}

bool ChatWindow::statusDot() const
{
    return m_p.main.chatcontactIsOnline || m_p.main.chatcontactIsWriting;
}

void ChatWindow::newChatWindow(const QString& contactName)
{
    if (m_keyboard)
        m_keyboard->showKeyboard(true);
    emit colorsNeeded();
    m_original = storedChat(contactName);
    // An unknown name ends the opening here, before the window is shown and before the copy,
    // cursor or rows are touched.
    if (!m_original)
        return;
    setShown(true);
    if (m_keyboard)
        m_keyboard->setActiveHistory(m_original);
    m_copy = MakeNewTmpHistory(*m_original);
    const int n = int(m_copy->history.size());
    if (!m_copy->isEmpty) {
        // The messages that came in before the opening count as already seen. With startingMsg 4
        // and an inbox value of 2 the cursor becomes 6, provided the chat has at least 7 entries;
        // with only 6 entries it stops at 5, the last one.
        const int c = m_copy->startingMsg + m_p.main.inboxMessageValue;
        if (c < n) {
            m_cursor = c;
            logs::message(QStringLiteral("Chat is setting %1 + %2\nNoteIndicator: %3 -- MainInboxValue: %4")
                              .arg(m_copy->startingMsg)
                              .arg(m_p.main.inboxMessageValue)
                              .arg(m_notifiedRows())
                              .arg(m_p.main.inboxMessageValue));
        } else {
            m_cursor = n - 1;
            logs::message(
                QStringLiteral("The Starting Point is higher! Set Starting Point to last possible: %1")
                    .arg(n - 1));
        }
    } else {
        for (int i = 0; i < n; ++i)
            logs::message(
                QStringLiteral("[%1] %2 (%3)")
                    .arg(i)
                    .arg(m_copy->history[std::size_t(i)].style, m_copy->history[std::size_t(i)].message));
        // An "Empty Chat" counts the notified rows instead of the inbox value. Index 0 is the
        // placeholder, so startingMsg 0 with two notified rows gives cursor 2, the second real
        // message.
        m_cursor = std::min(m_copy->startingMsg + m_notifiedRows(), n - 1);
    }
    // A starting message outside the chat, as an emptied chat or a foreign file can hold.
    m_cursor = std::clamp(m_cursor, -1, n - 1);
    logs::message(
        QStringLiteral("Build History with Startpoint at Msg[%1] with: %2...\n edithistoryExists: False\n "
                       "actStartingMsg: %1\nIsEmpty: %3")
            .arg(m_cursor)
            .arg(contactName, yesNo(m_copy->isEmpty)));
    emit chatChanged();
    build();
    // Forced, because the keyboard may stand where it stood at the last opening, and an unforced
    // call would then change nothing.
    AdjustHistoryPanelHeight(true);
}

void ChatWindow::build()
{
    std::deque<ChatRows::Row> rows;
    if (m_copy) {
        // A cursor of -1 lets the loop run no pass, so the window opens without message rows.
        const int last = std::min(m_cursor, int(m_copy->history.size()) - 1);
        // Each row remembers its index in the copy, since skipped entries make the two counts
        // differ. With the placeholder at 0 and three drawable messages up to cursor 3, rows 0 to
        // 2 carry the indexes 1 to 3.
        for (int i = 0; i <= last; ++i)
            if (drawable(m_copy->history[std::size_t(i)].style))
                rows.push_back({m_copy->history[std::size_t(i)], i, false, false, false});
    }
    // The indicator is handed over with the rows, as assigning replaces whatever stood there
    // before.
    m_rows.assign(std::move(rows), m_p.main.chatcontactIsWriting);
    emit chatChanged();
}

void ChatWindow::PlaceNewMsg(const ChatMessage& msg, int copyIndex)
{
    // The row is marked fresh, unlike those of build. A style that draws nothing is dropped
    // silently, so callers who need to know must compare the row count.
    if (drawable(msg.style))
        m_rows.append({msg, copyIndex, false, true, false});
}

bool ChatWindow::AddMsg(const QString& msgState, const QString& msgStyle, bool autoMsg, int startInt,
                        int vmTime, const QString& msg)
{
    if (!m_copy) {
        logs::message(QStringLiteral("edibleChathistory = null!"));
        return false;
    }
    // The window may still hold one chat while another is the active one; a bubble must not land
    // in the wrong history, so the call is refused and the operator told.
    if (m_copy->ContactName != m_p.main.active_chat) {
        logs::message(QStringLiteral("This is not the Active Chat!"));
        m_p.tooltip.Show(QStringLiteral("Das ist nicht der aktive Chat!"), false);
        return false;
    }
    // Any index outside the copy is passed on as no entry at all, so the list is never read out of
    // range.
    const bool inCopy = startInt >= 0 && startInt < int(m_copy->history.size());
    // A waveform is drawn only for a voice message made on the spot; a prepared one is passed 0
    // here.
    const ChatMessage made = take_messages::added(
        msgState, msgStyle, autoMsg, inCopy ? &m_copy->history[std::size_t(startInt)] : nullptr, vmTime, msg,
        msgStyle == words::voice && !autoMsg ? getRandomWave() : 0);
    logs::message(
        QStringLiteral("Create New %1 Message: \nstyle: %2\nText: [%3]\nactStartingMsg: %4\nmsgPicture: "
                       "%5\nOrientation: %6")
            .arg(made.state, made.style, made.message, QString::number(m_cursor), made.msgPicture,
                 made.msgPictureOrientation));
    // The count shows whether a bubble was really added, so the keyboard isn't told of a message
    // that draws nothing. The return value is true in either case, as it only reports that the
    // window accepted the call.
    const int before = m_rows.rowCount();
    // Only a prepared message has a place in the copy; one made on the spot carries -1.
    PlaceNewMsg(made, autoMsg ? startInt : -1);
    if (m_rows.rowCount() > before && m_keyboard)
        m_keyboard->bubblePlaced();
    return true;
}

void ChatWindow::AddHistoryMessage(const QString& state, const QString& style, const QString& msgString,
                                   int msgTime)
{
    if (!m_copy)
        return;
    const ChatMessage made = take_messages::inserted(state, style, msgString, msgTime,
                                                     style == words::voice ? getRandomWave() : 0);
    auto& list = m_copy->history;
    const int n = int(list.size());
    // Within the chat the next prepared entry is overwritten, not pushed back, so the indexes of
    // later entries stay valid. With 10 entries and cursor 5, entry 6 is replaced and the size
    // stays 10; with cursor 9 the message becomes entry 10. An empty copy with cursor -1 gets its
    // first entry at 0.
    if (m_cursor < n - 1)
        list[std::size_t(m_cursor + 1)] = made;
    else
        list.push_back(made);
    ++m_cursor;
    // It comes in below the others like any bubble of the take: a window built anew from the
    // copy would take back what the actor sent in place of prepared messages, the voice
    // messages and what X deleted.
    PlaceNewMsg(made, m_cursor);
}

void ChatWindow::clearHistory()
{
    // The cursor keeps its value here; the next successful newChatWindow sets it afresh.
    m_rows.clear();
    m_p.main.set(&PhoneState::isWriting, false);
    m_copy.reset();
    m_original.reset();
    emit chatChanged();
}

void ChatWindow::ReloadChatHistory()
{
    // The name is copied out first, because clearHistory lets go of the chat it is read from.
    const QString name = m_original ? m_original->ContactName : QString();
    clearHistory();
    newChatWindow(name);
    if (m_keyboard && m_keyboard->isActive())
        m_keyboard->switchKeyboard();
}

void ChatWindow::deleteLastIncomingMessage()
{
    if (!m_copy || m_copy->history.empty())
        return;
    // The rows on show, not the copy: a free send stands in the place of a prepared message that
    // may be the contact's.
    const auto& rows = m_rows.rows();
    // The decrement happens inside the test, so r runs from the newest row down to 0 without the
    // unsigned counter wrapping within the body. With rows incoming, outgoing, typing, it passes 2
    // and 1 and marks 0.
    for (std::size_t r = rows.size(); r-- > 0;) {
        const ChatMessage& msg = rows[r].msg;
        // A date row is no message: the last incoming message is the one before it.
        if (rows[r].typing || msg.state != words::in || msg.style == words::date)
            continue;
        if (msg.style == words::text) {
            logs::message(
                QStringLiteral("Last in Msg is Text: [%1] -> %2").arg(rows[r].copyIndex).arg(msg.message));
        } else {
            logs::message(QStringLiteral("Last in Msg is no Text! Replacing whole Message..."));
            logs::message(
                QStringLiteral("Destroying at index [%1] (%2)").arg(r).arg(incomingBubbleName(msg.style)));
        }
        // r is a position among the rows, oldest first, as markDeleted expects; the copy index
        // would be off wherever an entry has no row.
        m_rows.markDeleted(r);
        return;
    }
}

void ChatWindow::ShowWritingBubble()
{
    // An indicator already standing is taken off first, so a repeated call starts from rows
    // without one.
    EndWritingBubble();
    m_rows.setTyping(true);
    AdjustHistoryPanelHeight(false);
}

void ChatWindow::EndWritingBubble()
{
    m_rows.setTyping(false);
}

void ChatWindow::revealNext(const ChatHistory& active)
{
    // The window's own copy when it shows the active chat (its entries after the cursor are the
    // chat's, placeholder of an "Empty Chat" included); the stored chat otherwise.
    const bool own = m_copy && m_copy->ContactName == active.ContactName;
    const auto& h = own ? m_copy->history : active.history;
    const int c = m_cursor;
    const int n = int(h.size());
    // An outgoing message next in line belongs to the actor, so the key does nothing until it is
    // sent.
    if (c + 1 >= n || h[std::size_t(c + 1)].state != words::in)
        return;
    EndWritingBubble();
    if (!own) {
        // Another chat's window refuses the message, and its cursor stays with the rows it shows.
        AddMsg(h[std::size_t(c + 1)].state, h[std::size_t(c + 1)].style, true, c + 1, 0, QString());
        return;
    }
    // The cursor moves before the bubble is placed, so AddMsg logs the new position. h may refer
    // to the copy's own list, which stays valid because AddMsg leaves that list unchanged.
    auto step = [&] {
        ++m_cursor;
        const ChatMessage& next = h[std::size_t(m_cursor)];
        AddMsg(next.state, next.style, true, m_cursor, 0, QString());
    };
    // A date row and the incoming message behind it arrive with one key press. With cursor 4, a
    // date at 5 and an incoming message at 6, both are placed and the cursor ends on 6; if 6 is
    // outgoing, only the date comes and the cursor stops on 5.
    if (h[std::size_t(c + 1)].style == words::date && c + 2 < n && h[std::size_t(c + 2)].state == words::in)
        step();
    step();
}

void ChatWindow::openPicture(int copyIndex)
{
    if (!m_copy)
        return;
    // The pages are worked out when the viewer opens, from what the window shows.
    m_gallery.getHistoryImages(*m_copy, m_cursor);
    // The position can only be asked for after getHistoryImages has gathered the pages for this
    // copy and cursor.
    m_gallery.openImageViewer(m_gallery.GetHistoryImagePosition(copyIndex));
}

int ChatWindow::getRandomWave()
{
    // One of the eight waveforms after the first.
    RandomDraw draw;
    // Gives 1 to 8, leaving 0 to the messages that have no drawn waveform.
    return 1 + draw(8);
}

void ChatWindow::AdjustHistoryPanelHeight(bool force)
{
    // The divisions are whole-number ones: a screen height of 2400 gives 200 + 68, so 268.
    if (!m_keyboard) {
        // Without a keyboard the history ends above the window's bottom bar.
        m_historyBottom = m_p.screenHeight / 12 + m_p.screenHeight / 35;
        emit placementChanged();
        return;
    }
    // Only the keyboard's start point is compared. A change of the input field's height alone
    // passes unnoticed unless the caller forces the update.
    if (!force && m_startpoint == m_keyboard->chatstartpoint())
        return;
    m_historyBottom = m_keyboard->inputFieldHeight() + m_keyboard->chatstartpoint() + m_p.screenHeight / 35;
    m_startpoint = m_keyboard->chatstartpoint();
    emit placementChanged();
}

void ChatWindow::back()
{
    // Changes screens only; the rows, the copy and the cursor are not touched here.
    m_p.screens.ShowMenu(QStringLiteral("Chatwindow"), false);
    m_p.screens.ShowMenu(QStringLiteral("Chat"), true);
    m_p.navigation.NavigationStateChange(QStringLiteral("Chat"));
}
