// Typing and sending: the prepared message of an auto-typed chat one character or tag per key,
// free typing elsewhere, backspace, and what the send button asks of the chat window.

#include "tests/Messenger/KeyboardFakes.h"

#include "Scripts/Core/EmojiSheet.h"

#include <gtest/gtest.h>

using namespace keyboard_testing;
using Placed = FakeChatWindow::Placed;
using Inserted = FakeChatWindow::Inserted;

namespace {
// output() keeps the tag itself while displayedOutput() turns it into the emoji, here U+1F60D, so
// the tests compare the two forms separately.
const QString tag = emoji::tag(12);
// A row is written as its state, a colon and its text. The UTF-8 bytes live at namespace scope
// because chat() is handed a raw pointer into them, which must stay valid during the call.
const QByteArray hallo = (QStringLiteral("out:Hallo ") + tag + QStringLiteral(" du")).toUtf8();
} // namespace

TEST(KeyboardTyping, AnyKeyTypesThePreparedMessageAndATagAtOnce)
{
    KeyboardFixture f;
    f.open(chat({"in:Na?", hallo.constData(), "in:Super"}, true), 0);
    EXPECT_TRUE(f.messages.contains(QStringLiteral("Autotype Chat! Chat.actStartingMsg MSG is: 0")));
    EXPECT_TRUE(f.messages.contains(QStringLiteral("Set actStartMsg to 0")));

    // Which key is struck does not matter: a press takes the next unit of the prepared row, so six
    // give the five letters and the space.
    f.press(6);
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("Hallo "));
    f.keyboard.typeEmoji(3); // an emoji cell is a key like any other
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("Hallo ") + tag);
    f.press(1);
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("Hallo ") + tag + QStringLiteral(" "));
    // Only two characters are left, so the last three of these five presses must add nothing.
    f.press(5);
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("Hallo ") + tag + QStringLiteral(" du"))
        << "full, then unchanged";
    EXPECT_EQ(f.keyboard.displayedOutput(), QStringLiteral("Hallo \U0001F60D du"));
    EXPECT_TRUE(f.messages.contains(QStringLiteral("actHistory.history[actStartMsg+1].state == 'out'")));

    f.keyboard.send();
    // The flag is true for an auto-typed send, 1 is the row filled (cursor 0 plus one), and 0
    // stands where a voice message carries its seconds.
    EXPECT_EQ(f.window.placed,
              (std::vector<Placed>{{"out", "text", true, 1, 0, QStringLiteral("Hallo ") + tag + " du"}}));
    EXPECT_EQ(f.window.cursor, 1);
    EXPECT_TRUE(f.keyboard.output().isEmpty());
    EXPECT_TRUE(f.messages.contains(QStringLiteral("End of Autotype Strings!")));
}

TEST(KeyboardTyping, ATwoUnitCharacterIsTypedWithOneKey)
{
    KeyboardFixture f;
    f.open(chat({"in:Na?", "out:ok \U0001F44D!"}, true), 0);
    // The emoji is a surrogate pair, two QChars in a QString. Four presses cover o, k, the space
    // and the whole pair; Backspace must likewise take both halves, or half a character would stay
    // in the bar.
    f.press(4);
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("ok \U0001F44D"));
    f.keyboard.Backspace();
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("ok "));
    // The place in the prepared text is kept apart from the bar's content, so this key goes on
    // with the exclamation mark instead of retyping the erased emoji.
    f.press(1);
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("ok !")) << "backspace does not rewind the prepared text";
}

TEST(KeyboardTyping, AnIncomingMessageNextStopsTheKeysUntilItIsRevealed)
{
    KeyboardFixture f;
    // Keys look at the row after the cursor and do not skip ahead to the next outgoing one: with
    // the cursor at 0, 1 and 2 that row is the incoming message, the date and finally Ja.
    f.open(chat({"in:Na?", "in:Bist du da?", "date", "out:Ja"}, true), 0);
    f.press(4);
    EXPECT_TRUE(f.keyboard.output().isEmpty());
    f.keyboard.send();
    EXPECT_TRUE(f.window.placed.empty());

    f.window.cursor = 1; // the operator reveals the incoming message: a date row is next
    f.press(2);
    EXPECT_TRUE(f.keyboard.output().isEmpty());
    f.window.cursor = 2; // and the date row
    f.press(3);
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("Ja"));
}

TEST(KeyboardTyping, AnAutoTypedSendLeavesTheContactsMessagesToTheOperatorWhateverTheBarHolds)
{
    // In none of these does an outgoing row come next, nor a date directly followed by one, the
    // two situations in which an auto-typed send has something to post.
    const std::vector<ChatHistoryPtr> chats = {
        chat({"in:a", "in:b", "out:c"}, true),
        chat({"in:a", "date", "in:b", "out:c"}, true),
        chat({"in:a", "date"}, true),
        chat({"in:a", "date", "date", "out:c"}, true),
    };
    for (std::size_t i = 0; i < chats.size(); ++i) {
        KeyboardFixture f;
        // The draft goes in through a freely typed chat, where Write keeps the words as given;
        // opening the next chat leaves them in the bar.
        f.open(chat({"in:x", "out:y"}, false), 0);
        f.keyboard.Write(QStringLiteral("Entwurf"));
        f.open(chats[i], 0);
        f.keyboard.send();
        EXPECT_TRUE(f.window.placed.empty()) << i;
        EXPECT_TRUE(f.window.inserted.empty()) << i;
        EXPECT_EQ(f.window.cursor, 0) << i;
        EXPECT_EQ(f.keyboard.output(), QStringLiteral("Entwurf")) << i << ": nothing was sent";
    }
}

TEST(KeyboardTyping, PreparedTextFollowsTheCursorPastMessagesAlreadyOnShow)
{
    // The window opens at the starting message plus the unread count, after binding.
    KeyboardFixture f;
    // Binding sees cursor 0, where row 1 is next; the move to 2 makes row 3 the one to type. A
    // text fixed at open() would give the first six letters of the row already shown.
    f.open(chat({"in:a", "out:schon gezeigt", "in:b", "out:Weiter"}, true), 0);
    f.window.cursor = 2;
    f.press(6);
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("Weiter"));
}

TEST(KeyboardTyping, AnEmptyChatPlaysFromItsFirstMessage)
{
    // The window's copy of an "Empty Chat" holds an invisible row first.
    KeyboardFixture f;
    // The placeholder takes row 0, so Hi sits at row 1 and cursor 0 still means that the first
    // real message comes next.
    f.open(chat({"out:Hi", "in:Hallo"}, true, true), 0);
    f.press(2);
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("Hi"));
    f.keyboard.send();
    ASSERT_EQ(f.window.placed.size(), 1u);
    EXPECT_EQ(f.window.placed[0].startInt, 1) << "the row after the placeholder";
    EXPECT_EQ(f.window.cursor, 1);
}

TEST(KeyboardTyping, WithTheLastMessageOnShowKeysTypeThemselvesAndNothingIsSent)
{
    KeyboardFixture f;
    // Row 1 is the last of two, so no prepared text is left and the keys fall back to their own
    // characters.
    f.open(chat({"in:a", "out:b"}, true), 1);
    f.keyboard.typeLetter(QStringLiteral("o"));
    f.keyboard.Write(QStringLiteral("k"));
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("ok"));
    f.keyboard.send();
    EXPECT_TRUE(f.messages.contains(QStringLiteral("Auto Msg! [actStartMsg: 1] []")));
    EXPECT_TRUE(f.window.placed.empty());
    EXPECT_TRUE(f.keyboard.output().isEmpty());
}

TEST(KeyboardTyping, FreeTypingSendsTheTypedTextInThePlaceOfTheNextMessage)
{
    KeyboardFixture f;
    // With the cursor at 0 the typed text takes row 1 and replaces its prepared wording, but the
    // cursor moves as it would for the prepared message.
    f.open(chat({"in:a", "out:prepared", "in:c"}, false), 0);
    for (const char* key : {"h", "e", "y"})
        f.keyboard.typeLetter(QString::fromLatin1(key));
    f.keyboard.send();
    EXPECT_EQ(f.window.placed, (std::vector<Placed>{{"out", "text", false, 1, 0, "hey"}}));
    EXPECT_EQ(f.window.cursor, 1);
    EXPECT_TRUE(
        f.messages.contains(QStringLiteral("Free Msg! [actStartMsg: 0] [actHistory.history.count: 3]")));

    // Row 2 is the last of three, so there is no row for the typed text to take. The send reports
    // this and still empties the bar.
    f.window.cursor = 2;
    f.press(1);
    f.keyboard.send();
    EXPECT_TRUE(f.messages.contains(QStringLiteral("Chat Länge erreicht!")));
    EXPECT_EQ(f.window.placed.size(), 1u);
    EXPECT_TRUE(f.keyboard.output().isEmpty());
}

TEST(KeyboardTyping, ADateRowNextInsertsTheDatePair)
{
    KeyboardFixture free;
    // The date is row 1 and the typed reply stands in for row 2, so one send uses up both rows and
    // the cursor goes from 0 to 2.
    free.open(chat({"in:a", "date", "out:Wann?"}, false), 0);
    free.keyboard.Write(QStringLiteral("abc"));
    free.keyboard.send();
    EXPECT_TRUE(free.messages.contains(QStringLiteral("Datum einfügen...")));
    EXPECT_EQ(free.window.inserted, (std::vector<Inserted>{{"in", "date", ""}, {"out", "text", "abc"}}));
    EXPECT_EQ(free.window.cursor, 2) << "moved on by two";
    EXPECT_TRUE(free.window.placed.empty());

    // Auto-typed, with a text left in the bar and a date row next: the pair posts the reply
    // behind the date row, not what the bar holds.
    KeyboardFixture typed;
    // Wann? is row 1, the date row 2, Und? row 3 and Ende row 5. Moving the cursor by hand after
    // typing leaves Wann? unsent in the bar, as the stale text the send must not post.
    typed.open(chat({"in:a", "out:Wann?", "date", "out:Und?", "in:b", "out:Ende"}, true), 0);
    typed.press(5);
    typed.window.cursor = 1;
    typed.keyboard.send();
    EXPECT_EQ(typed.window.inserted, (std::vector<Inserted>{{"in", "date", ""}, {"out", "text", "Und?"}}));
    EXPECT_EQ(typed.window.cursor, 3);
    typed.window.cursor = 4;
    typed.press(4);
    EXPECT_EQ(typed.keyboard.output(), QStringLiteral("Ende")) << "the prepared text moved on";
}

TEST(KeyboardTyping, ARefusedSendKeepsCursorAndPreparedTextButEmptiesTheBar)
{
    KeyboardFixture f;
    // Two outgoing rows in succession tell the outcomes apart: had the refused send moved on, the
    // second pair of presses would type Du.
    f.open(chat({"in:a", "out:Hi", "out:Du"}, true), 0);
    f.window.refuse = true;
    f.press(2);
    f.keyboard.send();
    EXPECT_EQ(f.window.cursor, 0);
    EXPECT_TRUE(f.keyboard.output().isEmpty());
    f.window.refuse = false;
    f.press(2);
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("Hi"))
        << "typed from its start again, to be sent once the chat is right";
}

TEST(KeyboardTyping, BackspaceRemovesAWholeTagAndNothingFromAnEmptyBar)
{
    KeyboardFixture f;
    f.open(chat({"in:a"}, false), 0);
    f.keyboard.Backspace();
    EXPECT_TRUE(f.keyboard.output().isEmpty());
    f.keyboard.Write(QStringLiteral("ab"));
    f.keyboard.typeEmoji(7);
    f.keyboard.typeEmoji(200);
    // Two tags stand side by side here; one Backspace takes the last and leaves the tag of 7
    // whole.
    f.keyboard.Backspace();
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("ab") + emoji::tag(7));
    f.keyboard.Backspace();
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("ab"));
}

TEST(KeyboardTyping, TextTypedAndNotSentStaysForTheNextChat)
{
    KeyboardFixture f;
    f.open(chat({"in:a", "out:b"}, false), 0);
    f.keyboard.Write(QStringLiteral("Entwurf"));
    // The bar belongs to the keyboard and not to a chat, so open() must not clear it, even when
    // the new chat is auto-typed.
    f.open(chat({"in:x", "out:y"}, true), 0);
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("Entwurf"));
}

TEST(KeyboardTyping, PreparedTextFollowsACursorThatWentBack)
{
    // Bound while the cursor still stood where the last chat left it.
    KeyboardFixture f;
    // At cursor 2 the next row is Dann; back at 0 it is Erst. The text therefore has to be looked
    // up from the cursor again when a key is struck, and not just moved forward.
    f.open(chat({"in:a", "out:Erst", "in:b", "out:Dann"}, true), 2);
    f.window.cursor = 0;
    f.press(4);
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("Erst"));
}
