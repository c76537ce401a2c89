// The cards of the notifications and what a tap on one opens.

#include "Scripts/Home/Notification.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/ScreenSwitch.h"
#include "Scripts/Home/NotificationTexts.h"
#include "Scripts/Messenger/Chat.h"
#include "platform/Log.h"

using Kind = NotificationCards::Kind;

// A new card takes the place of the one of its kind and stands below any other.
void Notification::replace(Kind kind)
{
    // One log line for each card taken out, and none when the kind had no card yet.
    for (int removed = m_cards.remove(kind); removed > 0; --removed)
        logs::message(QStringLiteral("Resorted Notes!"));
}

void Notification::newChatCard(const ChatHistoryPtr& history)
{
    replace(Kind::Chat);
    const PhoneState& main = m_p.main;
    // The content starts as the contact's name, which is what stays for two or more unread
    // messages, when the title carries the count instead. For a single message the title is the
    // name and the content becomes the preview below.
    NotificationCards::Card card{Kind::Chat,
                                 notes::chatTitle(main.inboxMessageValue, history->ContactName),
                                 history->ContactName,
                                 main.timeString,
                                 history,
                                 {}};
    if (main.inboxMessageValue < 2) {
        const CopyRows rows{*history};
        // The cursor that count() has just set: either the message itself or the date row in front
        // of it.
        int row = m_p.chat.window()->actStartingMsg();
        if (rows[row].style == words::date) {
            // A cursor on a date was counted only with an incoming row after it, so the next row
            // exists. With the date in row 4, the preview comes from row 5.
            ++row;
            logs::message(
                QStringLiteral("POPUP: DATEMSG! Take Preview from MSG %1...\n MSG %1 style: %2\nMessage: %3")
                    .arg(row)
                    .arg(rows[row].style, rows[row].message));
        }
        card.content = notes::preview(rows[row]);
    }
    // Until attachPictures is called the pointer is null and the card's picture stays empty.
    if (m_pictures && !history->profilePicturePath.isEmpty())
        card.picture = m_pictures->LoadChatProfilePicture(*history);
    m_cards.append(std::move(card));
}

void Notification::newCallCard(const QString& name)
{
    replace(Kind::Call);
    // Chat and picture stay empty; open() tells a call card by its kind, not by a missing chat.
    m_cards.append(
        {Kind::Call, notes::callTitle(m_p.main.inboxCallValue), name, m_p.main.timeString, {}, {}});
}

void Notification::open(int row)
{
    const NotificationCards::Card* card = m_cards.at(row);
    if (!card)
        return;
    // Kind and chat are copied because the clearing below removes the card, after which `card`
    // points at nothing valid.
    const Kind kind = card->kind;
    const ChatHistoryPtr chat = card->chat;
    m_p.screens.ShowMenu(QStringLiteral("HomeScreen"), false);
    if (kind == Kind::Chat) {
        // The window opens with the counters as they stand, and only then are they reset.
        m_p.screens.ShowMenu(QStringLiteral("Chatwindow"), true, chat);
        ClearChatNotifications();
        m_p.main.set(&PhoneState::openNewMsg, false);
    } else {
        m_p.screens.ShowMenu(QStringLiteral("PhoneLastCalls"), true);
        ClearPhoneNotification();
    }
}
