/*
 * Books each missed call or incoming message into the shared phone state first and builds its card
 * afterwards, because the card's title and preview read the raised counters. For messages, two row
 * counters and the chat window's starting row move on together, so repeated calls walk through the
 * history one incoming message at a time. The badges and the status bar are refreshed at the end
 * of either path, from the state written before.
 */
#include "Scripts/Home/Notification.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/ScreenSwitch.h"
#include "Scripts/Home/HomeScreen.h"
#include "Scripts/Home/NotificationTexts.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Shell/STBar.h"
#include "platform/Log.h"
#include "platform/Vibration.h"

#include <algorithm>

Notification::Notification(Peers peers, QObject* parent) : QObject(parent), m_p(peers) {}

void Notification::NewCallNote(const QString& contactName, const QString& contactNumber)
{
    PhoneState& main = m_p.main;
    callName << contactName;
    callNumber << contactNumber;
    main.inboxCallToggle = true;
    main.inboxCallValue += 1;
    main.activeCallNote = true;
    main.notify();
    // The title counts inboxCallValue, so the card must come after the increment above. A caller
    // with an empty name but a number is shown by the number.
    if (main.popupNotifications)
        newCallCard(contactName.isEmpty() && !contactNumber.isEmpty() ? contactNumber : contactName);
    m_p.sTBar.UpdateStatusbar();
    m_p.homeScreen.UpdateInboxNotes();
}

void Notification::NewMsgNote(const ChatHistoryPtr& history)
{
    PhoneState& main = m_p.main;
    ChatWindow& window = *m_p.chat.window();
    const CopyRows rows{*history};
    const int n = rows.count();
    // An "Empty Chat" opens with the rows notified so far, so it goes on after them; a
    // starting message outside the chat counts from its nearer end.
    const int done = history->isEmpty ? msgIndicator : msgCounter;
    // `a` is the last row already on show or notified, and the candidate is row a + 1. The lower
    // bound is the place before the first real message: -1 in an ordinary chat, 0 for the
    // placeholder of an "Empty Chat". With startingMsg 2, one row used and 5 rows, `a` is 3 and
    // row 4 comes next.
    const int a = std::clamp(history->startingMsg + done, rows.lead() - 1, n - 1);
    window.setOriginalChatHistory(history);
    window.setActStartingMsg(a);
    main.inboxMessageToggle = true;
    if (main.blackscreenIsOn) {
        main.blackscreenIsOn = false;
        m_p.screens.ShowMenu(QStringLiteral("HomeScreen"), true);
    }
    bool counted = false;
    // This test must stay first: it guarantees that row a + 1 exists for the branches below. An
    // empty history ends here too.
    if (a >= n - 1) {
        logs::message(QStringLiteral("End of chat History!"));
    } else if (rows[a + 1].state != words::in) {
        logs::message(QStringLiteral("Next Chat history Msg is OUT!"));
    } else if (rows[a + 1].style != words::date) {
        logs::message(QStringLiteral("Normal!"));
        count(1, a + 1);
        counted = true;
    } else if (a + 2 < n && rows[a + 2].state == words::in) {
        logs::message(QStringLiteral("Special!"));
        // A date row cannot be announced alone, so it is used up together with the message after
        // it: two rows, but one unread message. With `a` at 3, the cursor lands on the date in row
        // 4 and the message is row 5. A date followed by an outgoing row, or by nothing, counts
        // nothing.
        count(2, a + 1);
        counted = true;
        if (main.popupNotifications)
            logs::message(QStringLiteral("New Popup for:\nactStartingMsg: %1\nStyle(+1): %2\nPreviewText:%3")
                              .arg(a + 1)
                              .arg(rows[a + 2].style, rows[a + 2].message));
    }
    main.notify();
    if (counted && main.popupNotifications) {
        newChatCard(history);
        if (main.msgNoteVibration) {
            m_p.vibration.cancel();
            m_p.vibration.vibrate(msgNotepattern, -1);
        }
    }
    m_p.homeScreen.UpdateInboxNotes();
    m_p.sTBar.UpdateStatusbar();
}

// One notified message: `rows` rows of the chat, its date row included, now reach `cursor`.
void Notification::count(int rows, int cursor)
{
    PhoneState& main = m_p.main;
    msgIndicator += rows;
    msgCounter += rows;
    main.inboxMessageValue += 1;
    main.inboxMessageToggle = true;
    main.openNewMsg = true;
    // Replaces the position NewMsgNote set before counting; newChatCard takes its preview from
    // this row.
    m_p.chat.window()->setActStartingMsg(cursor);
}

void Notification::ClearNotifications()
{
    m_cards.clear();
}

void Notification::NewTake()
{
    ClearNotifications();
    // The unread values in the phone state are left alone; only the progress through the chat
    // starts over.
    msgCounter = 0;
    msgIndicator = 0;
}

void Notification::ClearChatNotifications()
{
    PhoneState& main = m_p.main;
    // The first test sees cards of both kinds, so a lone call card lets this run on, which then
    // just writes the same zeros for the messages.
    if (m_cards.rowCount() == 0 && main.inboxMessageValue <= 0)
        return;
    m_cards.remove(NotificationCards::Kind::Chat);
    msgCounter = 0;
    msgIndicator = 0;
    main.inboxMessageValue = 0;
    main.inboxMessageToggle = false;
    main.notify();
    m_p.sTBar.UpdateStatusbar();
}

void Notification::ClearPhoneNotification()
{
    PhoneState& main = m_p.main;
    if (m_cards.rowCount() == 0 && main.inboxCallValue <= 0)
        return;
    m_cards.remove(NotificationCards::Kind::Call);
    // callName and callNumber keep their entries; only the count returns to zero.
    main.inboxCallValue = 0;
    main.inboxCallToggle = false;
    main.notify();
    m_p.sTBar.UpdateStatusbar();
}

QStringList Notification::missedCallBox() const
{
    return notes::missedCallLines(m_p.main.inboxCallValue, callName, callNumber);
}
