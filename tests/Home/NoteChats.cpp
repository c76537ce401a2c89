/*
 * Prepares a chat for the notification tests and reads back what the phone shows of it. Rows are
 * built one at a time, stored as the profile's only chat and saved, after which keys and card
 * texts go through the same PhoneDriver.
 */
#include "tests/Home/NoteChats.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace notes_test {

ChatMessage said(const char* state, const char* style, const QString& text, int seconds)
{
    ChatMessage m;
    m.state = QString::fromLatin1(state);
    m.style = QString::fromLatin1(style);
    m.message = text;
    m.time = seconds;
    m.msgTime = QStringLiteral("18:42");
    m.timeColor = QStringLiteral("white");
    return m;
}

ChatHistoryPtr storeChat(testing_support::PhoneDriver& phone, const QString& name,
                         std::vector<ChatMessage> messages, int startingMsg, bool empty)
{
    auto chat = std::make_shared<ChatHistory>();
    chat->ContactName = name;
    chat->history = std::move(messages);
    chat->startingMsg = startingMsg;
    chat->isEmpty = empty;
    phone.scene().store().gameData()->chats.ChatList->items = {chat};
    phone.scene().main().set(&MainFields::active_chat, name);
    // Saved last, so that the chat and its active name are both in the profile when a test has it
    // read again.
    EXPECT_TRUE(phone.scene().store().SaveProfile());
    return chat;
}

void pressInWindow(testing_support::PhoneDriver& phone, Qt::Key key)
{
    phone.tapKey(key);
    // Called for its effect, not its result: the new rows have to be laid out before the time for
    // their fade runs.
    phone.visibleTexts();
    phone.advance(300);
}

QStringList card(testing_support::PhoneDriver& phone, const QString& name)
{
    QQuickItem* item = phone.find(name);
    if (!item)
        return {};
    QStringList lines;
    // The title comes first, then the second line; a label that isn't found is skipped.
    for (const char* label : {"StatusText", "ContentText"})
        if (auto* text = item->findChild<QQuickItem*>(QLatin1String(label)))
            lines << text->property("text").toString();
    return lines;
}

} // namespace notes_test
