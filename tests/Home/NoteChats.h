#pragma once
// The chats of the notification tests, stored in the profile as an operator prepares them, and
// a look at the cards on show.

#include "tests/support/PhoneDriver.h"

#include "Scripts/Classes/ChatHistory.h"

#include <QStringList>

#include <vector>

namespace notes_test {

ChatMessage said(const char* state, const char* style, const QString& text = {}, int seconds = 0);
// Stores the chat as the profile's only one and makes it the active chat.
ChatHistoryPtr storeChat(testing_support::PhoneDriver& phone, const QString& name,
                         std::vector<ChatMessage> messages, int startingMsg, bool empty = false);
// A key in the chat window: its new rows are laid out in the next frame and fade in after it.
void pressInWindow(testing_support::PhoneDriver& phone, Qt::Key key);
// The title and second line of the card of that name on show, or nothing.
QStringList card(testing_support::PhoneDriver& phone, const QString& name);

} // namespace notes_test
