// A chat in a take, on real touches and keys: the list, opening a chat, revealing, the typing
// indicator, deleting the last incoming message, and back.

#include "tests/support/PhoneDriver.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/Tooltip.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Shell/Navigation.h"

#include <QFile>
#include <QQuickItem>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {
// Builds one history row. The text is read as UTF-8 because the German samples hold umlauts, while
// state, style and time are plain ASCII keys.
ChatMessage message(const char* state, const char* style, const char* text, const char* time = "12:0")
{
    ChatMessage m;
    m.state = QString::fromLatin1(state);
    m.style = QString::fromLatin1(style);
    m.message = QString::fromUtf8(text);
    m.msgTime = QString::fromLatin1(time);
    m.timeColor = QStringLiteral("white");
    // A voice row carries its length in seconds: 75 is one minute and 15 seconds, which is where
    // the "01:15" checked in RevealTypeDeleteAndBack comes from. Other styles have no length.
    m.time = m.style == QLatin1String("voice") ? 75 : 0;
    return m;
}

// Mara's chat: opens at "Bist du schon da?", then a date row and an answer from Mara, then the
// actor's reply.
void prepare(PhoneDriver& phone, bool empty = false)
{
    auto chat = std::make_shared<ChatHistory>();
    chat->ContactName = QStringLiteral("Mara");
    chat->history = {message("in", "text", "Hallo!"), message("out", "text", "Bist du schon da?"),
                     message("in", "date", "Heute"),  message("in", "text", "Gleich, stehe im Stau."),
                     message("in", "voice", ""),      message("out", "text", "Alles klar")};
    // Messages 0 and 1 are on show when the chat opens. The tests count the cursor from here: 2 is
    // the date row, 3 and 4 are Mara's, and 5 is the actor's reply, at which revealing has to
    // stop.
    chat->startingMsg = 1;
    chat->isEmpty = empty;
    auto other = std::make_shared<ChatHistory>();
    other->ContactName = QStringLiteral("Jonas");
    // No starting message is set for Jonas, and the list test expects the preview of message 0,
    // the voice one. Message 2 has to stay incoming, because RevealInAnotherChatIsRefused needs a
    // row that M could wrongly bring in.
    other->history = {message("out", "voice", ""), message("out", "text", "Und?"),
                      message("in", "text", "Bis später")};
    auto& chats = phone.scene().store().gameData()->chats.ChatList->items;
    chats = {chat, other};
    phone.scene().main().set(&MainFields::active_chat, QStringLiteral("Mara"));
    // The saved profile is what a later reload by R goes back to. A failing ASSERT in a helper
    // leaves only the helper, so the test itself would still run on.
    ASSERT_TRUE(phone.scene().store().SaveProfile());
}

// Starts from the home screen, since it needs the ABChat icon, and relies on Mara being in the
// list. The tap on the name is what opens the window.
void openMara(PhoneDriver& phone)
{
    phone.tap(phone.find(QStringLiteral("ABChat")));
    phone.tap(phone.findText(QStringLiteral("Mara")));
}
} // namespace

TEST(ChatTake, ListShowsEveryChatWithItsPreview)
{
    PhoneDriver phone;
    prepare(phone);
    phone.tap(phone.find(QStringLiteral("ABChat")));
    EXPECT_TRUE(phone.findText(QStringLiteral("Nachrichten")));
    EXPECT_TRUE(phone.findText(QStringLiteral("Mara")));
    // The preview is message 1, the one the chat opens at. Its 17 characters are cut to the first
    // ten, "Bist du sc", then get the dots, and "Du: " in front marks it as the actor's.
    EXPECT_TRUE(phone.findText(QStringLiteral("Du: Bist du sc...")));
    EXPECT_TRUE(phone.findText(QStringLiteral("Du: Sprachnachricht")));
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Chat"));
    // The icons of the home screen must be gone while the list is open, and ABPhone stands in for
    // them.
    EXPECT_FALSE(phone.find(QStringLiteral("ABPhone")));
}

TEST(ChatTake, RevealTypeDeleteAndBack)
{
    PhoneDriver phone;
    prepare(phone);
    openMara(phone);
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Chatwindow"));
    EXPECT_TRUE(phone.findText(QStringLiteral("Hallo!")));
    EXPECT_TRUE(phone.findText(QStringLiteral("Bist du schon da?")));
    // This is message 3, beyond the starting message 1, so it must not show before the first M.
    EXPECT_FALSE(phone.findText(QStringLiteral("Gleich, stehe im Stau.")));
    EXPECT_TRUE(phone.findText(QStringLiteral("Offline")));

    phone.tapKey(Qt::Key_O);
    EXPECT_TRUE(phone.findText(QStringLiteral("Online")));
    phone.tapKey(Qt::Key_P);
    phone.advance(300);
    EXPECT_TRUE(phone.find(QStringLiteral("writingBubble")));
    EXPECT_TRUE(phone.findText(QStringLiteral("schreibt...")));

    // One M: the date row and the message behind it; the typing indicator goes.
    phone.tapKey(Qt::Key_M);
    phone.advance(300);
    EXPECT_TRUE(phone.findText(QStringLiteral("Heute")));
    EXPECT_TRUE(phone.findText(QStringLiteral("Gleich, stehe im Stau.")));
    EXPECT_FALSE(phone.find(QStringLiteral("writingBubble")));
    // The cursor moved from 1 to 3 with one key: a date row does not count as a step of its own
    // but takes the message behind it along.
    EXPECT_EQ(phone.scene().chat().window()->actStartingMsg(), 3);

    phone.tapKey(Qt::Key_M); // the voice message
    phone.advance(300);
    EXPECT_TRUE(phone.find(QStringLiteral("genericVoicemailIn")));
    EXPECT_TRUE(phone.findText(QStringLiteral("01:15")));
    phone.tapKey(Qt::Key_M); // the next one is the actor's: nothing
    // Message 5 has the state "out", so M leaves the cursor at 4. The actor's reply has to come
    // from the input bar.
    EXPECT_EQ(phone.scene().chat().window()->actStartingMsg(), 4);

    // The last incoming message on show is the voice message at 4, so its bubble has to give way
    // to the deleted notice.
    phone.tapKey(Qt::Key_X);
    EXPECT_TRUE(phone.findText(QStringLiteral("Nachricht gelöscht!")));
    EXPECT_FALSE(phone.find(QStringLiteral("genericVoicemailIn")));

    phone.tap(phone.find(QStringLiteral("BackBtn")));
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Chat"));
    EXPECT_TRUE(phone.findText(QStringLiteral("Jonas")));
    EXPECT_EQ(phone.scene().chat().window()->actStartingMsg(), 1) << "back at the starting message";
    // Revealing and deleting work on what the window shows, so the six messages prepared above
    // must still be there after the take.
    const auto& stored = phone.scene().store().gameData()->chats.ChatList->items.front()->history;
    EXPECT_EQ(stored.size(), 6u) << "the stored chat never changes";
}

TEST(ChatTake, TheBlackScreenAndTheAlarmCoverTheChatAndGiveItBackAsItWas)
{
    PhoneDriver phone;
    prepare(phone);
    openMara(phone);
    // The two presses follow each other with no time between them, and both must count: the cursor
    // goes from 1 to 3 with the date pair, then to 4 with the voice message.
    phone.tapKey(Qt::Key_M);
    phone.tapKey(Qt::Key_M);
    phone.advance(300);
    // Each key is a toggle: the first press covers the chat and the second uncovers it. The rows
    // and the cursor are checked after each cover, so a cover that rebuilt the chat at its
    // starting message would show up as 1 instead of 4.
    for (Qt::Key cover : {Qt::Key_B, Qt::Key_A}) {
        phone.tapKey(cover);
        phone.advance(300);
        EXPECT_FALSE(phone.findText(QStringLiteral("Gleich, stehe im Stau."))) << cover;
        phone.tapKey(cover);
        phone.advance(300);
        EXPECT_TRUE(phone.findText(QStringLiteral("Gleich, stehe im Stau."))) << cover;
        EXPECT_TRUE(phone.find(QStringLiteral("genericVoicemailIn"))) << cover;
        EXPECT_EQ(phone.scene().chat().window()->actStartingMsg(), 4) << cover;
    }
    // The take goes on from there: the actor's reply is next, typed in the input bar.
    phone.tapKey(Qt::Key_P);
    phone.advance(300);
    EXPECT_TRUE(phone.find(QStringLiteral("writingBubble")));
    phone.tap(phone.find(QStringLiteral("BackBtn")));
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Chat"));
}

TEST(ChatTake, RevealInAnotherChatIsRefused)
{
    PhoneDriver phone;
    prepare(phone);
    openMara(phone);
    // Changed only after the window is open, so the window still shows Mara while the active chat
    // is Jonas. Setting it earlier would not alter what openMara taps, but the mismatch is meant
    // to arise during the take.
    phone.scene().main().set(&MainFields::active_chat, QStringLiteral("Jonas"));
    phone.tapKey(Qt::Key_P);
    // Jonas's message after the cursor (1) is incoming, but Mara's window is not the active
    // chat: nothing is added, once, and the window's cursor stays with what it shows.
    for (int press = 0; press < 2; ++press) {
        phone.tapKey(Qt::Key_M);
        EXPECT_TRUE(phone.findText(QStringLiteral("Das ist nicht der aktive Chat!")));
        // One row means that a press raises one notice and not two. The wait at the end of the
        // loop gives the notice time to go before the second press is judged.
        EXPECT_EQ(phone.scene().tooltip().rowCount(), 1);
        EXPECT_FALSE(phone.findText(QStringLiteral("Bis später")));
        EXPECT_FALSE(phone.find(QStringLiteral("writingBubble")));
        EXPECT_EQ(phone.scene().chat().window()->actStartingMsg(), 1);
        phone.advance(4000);
    }
}

TEST(ChatTake, LongPressHidesAChatUntilTheReload)
{
    PhoneDriver phone;
    prepare(phone);
    phone.tap(phone.find(QStringLiteral("ABChat")));
    // The press is held for a second, and its release must not count as a tap. Otherwise the menu
    // would read "Chatwindow" instead of "Chat".
    phone.longPress(phone.findText(QStringLiteral("Jonas")), 1000);
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Chat"))
        << "the long press opens nothing";
    phone.tap(phone.find(QStringLiteral("DeleteBtn")));
    EXPECT_TRUE(phone.findText(QStringLiteral("Chatverlauf mit Jonas löschen?")));
    phone.tap(phone.find(QStringLiteral("YPanel")));
    EXPECT_FALSE(phone.findText(QStringLiteral("Jonas")));
    EXPECT_TRUE(phone.findText(QStringLiteral("Chatverlauf mit Jonas gelöscht!")));
    // The chat is only hidden from the list: the store still holds both. DeleteChat, tested
    // further down, is the call that really takes a chat out.
    EXPECT_EQ(phone.scene().store().gameData()->chats.ChatList->items.size(), 2u);
    phone.advance(3100);
    phone.tapKey(Qt::Key_R);
    EXPECT_TRUE(phone.findText(QStringLiteral("Jonas"))) << "back after the reload";
}

TEST(ChatTake, APictureOpensTheViewerAndATapClosesIt)
{
    PhoneDriver phone;
    prepare(phone);
    Pictures& pictures = phone.scene().pictures();
    const auto name =
        pictures.AddMsgPicture(QStringLiteral(":/images/samples/photo1.svg"), QStringLiteral("Mara"), 1);
    ASSERT_TRUE(name);
    auto& mara = *phone.scene().store().gameData()->chats.ChatList->items.front();
    // The picture takes the place of message 1, the last one on show at opening, so its bubble is
    // there without any M. The front entry is Mara because prepare puts her first.
    mara.history[1] = message("in", "picture", "");
    mara.history[1].msgPicture = *name;
    mara.history[1].msgPictureOrientation = QStringLiteral("UP");
    pictures.ReloadPicturesToArray();
    openMara(phone);
    ASSERT_TRUE(phone.find(QStringLiteral("framelessPictureBubble")));
    phone.tap(phone.find(QStringLiteral("framelessPictureBubble")));
    EXPECT_TRUE(phone.find(QStringLiteral("PictureViewPanel")));
    EXPECT_TRUE(phone.find(QStringLiteral("PicturePrefab_1")));
    EXPECT_TRUE(phone.scene().main().isWriting) << "the operator's keys are off in the viewer";
    EXPECT_FALSE(phone.find(QStringLiteral("NavHome")));
    phone.tapKey(Qt::Key_B);
    // With isWriting set, B must not reach the black screen. The flag has to fall again when the
    // viewer closes, or the operator's keys would stay dead for the rest of the take.
    EXPECT_FALSE(phone.scene().main().blackscreenIsOn);
    phone.tap(phone.find(QStringLiteral("PicturePrefab_1")));
    EXPECT_FALSE(phone.find(QStringLiteral("PictureViewPanel")));
    EXPECT_FALSE(phone.scene().main().isWriting);
    EXPECT_TRUE(phone.find(QStringLiteral("NavHome")));
}

TEST(ChatTake, APictureBubbleTakesTheBoxOfItsTurn)
{
    PhoneDriver phone;
    prepare(phone);
    Pictures& pictures = phone.scene().pictures();
    const auto name =
        pictures.AddMsgPicture(QStringLiteral(":/images/samples/photo1.svg"), QStringLiteral("Mara"), 1);
    ASSERT_TRUE(name);
    auto& mara = *phone.scene().store().gameData()->chats.ChatList->items.front();
    mara.history[1] = message("in", "picture", "");
    mara.history[1].msgPicture = *name;
    const QSize stored = pictures.LoadChatMsgSpriteFromArray(*name, QStringLiteral("UP")).size;
    // The width is a divisor below, so a picture that failed to load has to end the test here.
    ASSERT_FALSE(stored.isEmpty());
    // Two thirds of a screen 1080 wide: 1080 - 360 = 720. The height follows from the picture's
    // proportions, so one of 400 by 300 would get 720 * 300 / 400 = 540.
    const double wide = 1080 - 1080 / 3.0;
    openMara(phone);
    for (const char* turn : {"UP", "RIGHT"}) {
        mara.history[1].msgPictureOrientation = QString::fromLatin1(turn);
        // The orientation is changed in the stored chat while the window is open, so the window
        // has to read the history again. The bubble is looked up anew afterwards, because the rows
        // are rebuilt.
        phone.scene().chat().window()->ReloadChatHistory();
        QQuickItem* bubble = phone.find(QStringLiteral("framelessPictureBubble"));
        ASSERT_TRUE(bubble) << turn;
        const double high = wide * stored.height() / stored.width();
        // A quarter turn swaps the sides: a box of 720 by 540 for UP becomes 540 by 720 for RIGHT.
        // The tolerance of one pixel leaves room for rounding.
        const bool quarter = QLatin1String(turn) == QLatin1String("RIGHT");
        EXPECT_NEAR(bubble->width(), quarter ? high : wide, 1) << turn;
        EXPECT_NEAR(bubble->height(), quarter ? wide : high, 1) << turn;
    }
}

TEST(ChatTake, DeletingTheActiveChatRemovesItsPicturesWithTheSaveAndActivatesTheNext)
{
    PhoneDriver phone;
    prepare(phone);
    Pictures& pictures = phone.scene().pictures();
    const auto name =
        pictures.AddMsgPicture(QStringLiteral(":/images/samples/photo2.svg"), QStringLiteral("Mara"), 1);
    ASSERT_TRUE(name);
    auto& chats = phone.scene().store().gameData()->chats.ChatList->items;
    chats.front()->history[1].msgPicture = *name;
    chats.front()->history[1].style = QStringLiteral("picture");
    const QString file = phone.path(QStringLiteral("Default/") + *name);
    ASSERT_TRUE(QFile::exists(file));

    phone.scene().chat().DeleteChat(QStringLiteral("Mara"));
    // Deleting the chat leaves its picture file on disk, and only the save removes it. Until then
    // the stored profile can still refer to the file.
    EXPECT_TRUE(QFile::exists(file));
    ASSERT_TRUE(phone.scene().store().SaveProfile());
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_EQ(chats.size(), 1u);
    EXPECT_EQ(phone.scene().main().active_chat, QStringLiteral("Jonas"));
    phone.scene().chat().DeleteChat(QStringLiteral("Nobody")); // nothing happens
    // Deleting the last chat leaves nothing to activate, so the active name becomes empty and the
    // window's cursor goes to 0.
    phone.scene().chat().DeleteChat(QStringLiteral("Jonas"));
    EXPECT_TRUE(phone.scene().main().active_chat.isEmpty());
    EXPECT_EQ(phone.scene().chat().window()->actStartingMsg(), 0);
}

TEST(ChatTake, TheDateOfRowsAboveTheViewIsPinnedUnderTheHeader)
{
    PhoneDriver phone;
    auto chat = std::make_shared<ChatHistory>();
    chat->ContactName = QStringLiteral("Mara");
    for (const char* day : {"Montag", "Gestern"}) {
        chat->history.push_back(message("in", "date", day));
        for (int i = 0; i < 14; ++i)
            chat->history.push_back(message(i % 3 ? "in" : "out", "text", "Und dann?"));
    }
    // Two days of one date row and 14 messages make 30 rows, so the chat opens at 29, the last.
    // "Montag" is row 0 and "Gestern" row 15.
    chat->startingMsg = int(chat->history.size()) - 1;
    phone.scene().store().gameData()->chats.ChatList->items = {chat};
    openMara(phone);
    QQuickItem* pin = phone.find(QStringLiteral("StickyDate"));
    ASSERT_TRUE(pin);
    // Both date rows lie above the view, and the nearer one has to win, since the messages on show
    // belong to it.
    EXPECT_EQ(pin->property("date").toString(), QStringLiteral("Gestern"));
}
