// What one M on the home screen counts, by the rows that follow the chat's starting message.

#include "tests/Home/NoteChats.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Home/Notification.h"
#include "Scripts/Messenger/Chat.h"

#include <gtest/gtest.h>

using namespace testing_support;
using namespace notes_test;

// Each case stores a chat on a phone of its own, presses M once and compares the counters, the
// window's cursor and the card.
TEST(MessageCount, OneMByTheRowsThatFollow)
{
    const QString text = QStringLiteral("Wo bist du?");
    struct Case {
        const char* what;
        std::vector<ChatMessage> rows;
        int startingMsg;
        // counter and indicator go by rows, inbox by messages: a date row with the answer behind
        // it gives 2, 2 and 1. The cursor is compared only when inbox is above 0, so its zeros in
        // the silent cases are not checked.
        int counter, indicator, inbox, cursor;
        QString preview; // null: no card
    };
    // The voice row's 130 seconds are 2 * 60 + 10, hence "02:10". With a start of -5 the first row
    // itself is announced and the cursor is 0; with a start of 9 no row is left to announce.
    const Case cases[] = {
        {"incoming", {said("out", "text"), said("in", "text", text)}, 0, 1, 1, 1, 1, text},
        {"date, incoming",
         {said("out", "text"), said("in", "date"), said("in", "text", text)},
         0,
         2,
         2,
         1,
         1,
         text},
        {"voice",
         {said("out", "text"), said("in", "voice", {}, 130)},
         0,
         1,
         1,
         1,
         1,
         QStringLiteral("Sprachnachricht (02:10)")},
        {"outgoing", {said("out", "text"), said("out", "text")}, 0, 0, 0, 0, 0, {}},
        {"date at the end", {said("out", "text"), said("in", "date")}, 0, 0, 0, 0, 0, {}},
        {"date, outgoing", {said("out", "text"), said("in", "date"), said("out", "text")}, 0, 0, 0, 0, 0, {}},
        {"end of the chat", {said("in", "text", text)}, 0, 0, 0, 0, 0, {}},
        // A starting message outside the chat, as a foreign file can hold, is taken at the
        // nearer end.
        {"start past the end", {said("in", "text", text)}, 9, 0, 0, 0, 0, {}},
        {"start before the first", {said("in", "text", text), said("in", "text")}, -5, 1, 1, 1, 0, text},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new phone for each case keeps counts and cards from carrying over.
        PhoneDriver phone;
        storeChat(phone, QStringLiteral("Mara"), c.rows, c.startingMsg);
        phone.tapKey(Qt::Key_M);
        const Notification& note = phone.scene().notification();
        EXPECT_EQ(note.msgCounter, c.counter);
        EXPECT_EQ(note.msgIndicator, c.indicator);
        EXPECT_EQ(phone.scene().main().inboxMessageValue, c.inbox);
        EXPECT_EQ(phone.scene().main().openNewMsg, c.inbox > 0);
        if (c.inbox > 0) {
            EXPECT_EQ(phone.scene().chat().window()->actStartingMsg(), c.cursor);
        }
        // A single message puts the chat's name in the title. card() returns an empty list when it
        // finds no card, which is what a null preview is turned into here.
        const QStringList shown =
            c.preview.isNull() ? QStringList() : QStringList{QStringLiteral("Mara"), c.preview};
        EXPECT_EQ(card(phone, QStringLiteral("chatPopup")), shown);
    }
}
