// The chat window on real touches and keys: where a chat opens, the date pair a free send puts
// in, the voice bubble's player, and the list's previews.

#include "tests/Shell/LoggedDuring.h"
#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Messenger/ChatGallery.h"
#include "Scripts/Messenger/InternalKeyboard.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace testing_support;
using shell_test::loggedDuring;

namespace {
// The seconds matter for voice messages only, where they are the length the bubble shows. The text
// is read as UTF-8 for samples such as "fünf" and the emoji.
ChatMessage said(const char* state, const char* style, const char* text = "", int seconds = 0)
{
    ChatMessage m;
    m.state = QString::fromLatin1(state);
    m.style = QString::fromLatin1(style);
    m.message = QString::fromUtf8(text);
    m.msgTime = QStringLiteral("09:1");
    m.timeColor = QStringLiteral("black");
    m.time = seconds;
    return m;
}

// Six messages of Lea's; the chat is the active one.
ChatHistory& prepare(PhoneDriver& phone, std::vector<ChatMessage> history = {})
{
    auto chat = std::make_shared<ChatHistory>();
    chat->ContactName = QStringLiteral("Lea");
    // An empty argument stands for the six default messages, so this helper cannot set up a chat
    // with no messages at all.
    chat->history = history.empty()
                        ? std::vector<ChatMessage>{said("in", "text", "eins"),  said("out", "text", "zwei"),
                                                   said("in", "text", "drei"),  said("in", "text", "vier"),
                                                   said("out", "text", "fünf"), said("in", "text", "sechs")}
                        : std::move(history);
    phone.scene().store().gameData()->chats.ChatList->items = {chat};
    phone.scene().main().set(&MainFields::active_chat, chat->ContactName);
    // The reference stays good because the store's list shares ownership of the chat. Tests use it
    // to set startingMsg, isEmpty or autoType, which has to happen before openLea. Nothing is
    // saved here, so a reload would not find this chat.
    return *chat;
}

void openLea(PhoneDriver& phone, int unread = 0)
{
    phone.tap(phone.find(QStringLiteral("ABChat")));
    // The unread count has to be in place before the tap on the name, because opening the chat
    // adds it to the starting message.
    phone.scene().main().inboxMessageValue = unread;
    phone.tap(phone.findText(QStringLiteral("Lea")));
    phone.advance(300);
}

int rowsOnShow(PhoneDriver& phone)
{
    return phone.scene().chat().window()->rows()->rowCount();
}
} // namespace

TEST(ChatWindow, OpensAtTheStartingMessagePlusTheUnreadCountNeverPastTheEnd)
{
    struct Case {
        int starting;
        int unread;
        bool empty;
        int rows;
        int cursor;
    };
    // The cursor is starting plus unread, held at the last index: 2 + 5 = 7 becomes 5, and 9
    // becomes 5 too. The rows on show are the cursor plus one, except in an empty chat, which has
    // cursor 0 and no rows.
    for (const Case c : {Case{2, 0, false, 3, 2}, Case{2, 5, false, 6, 5}, Case{9, 0, false, 6, 5},
                         // An "Empty Chat" shows nothing at first; the unread count does not count.
                         Case{0, 3, true, 0, 0}}) {
        PhoneDriver phone;
        ChatHistory& chat = prepare(phone);
        chat.startingMsg = c.starting;
        chat.isEmpty = c.empty;
        openLea(phone, c.unread);
        EXPECT_EQ(rowsOnShow(phone), c.rows) << c.starting << "+" << c.unread;
        EXPECT_EQ(phone.scene().chat().window()->actStartingMsg(), c.cursor) << c.starting << "+" << c.unread;
        EXPECT_EQ(phone.findText(QStringLiteral("sechs")) != nullptr, c.rows == 6);
        if (c.empty) {
            // The cursor is already 0, yet message 0 has not been shown. M therefore has to bring
            // in message 0 itself and not step on to message 1.
            phone.tapKey(Qt::Key_M);
            phone.advance(300);
            EXPECT_TRUE(phone.findText(QStringLiteral("eins"))) << "the first message comes first";
        }
    }
}

TEST(ChatWindow, AFreeSendBeforeADateRowPutsInTheDatePairAndKeepsTheKeyboardUp)
{
    PhoneDriver phone;
    ChatHistory& chat = prepare(phone, {said("in", "text", "Wann?"), said("in", "date", "Montag"),
                                        said("out", "text", "Morgen"), said("in", "text", "Gut")});
    // The next two messages are then the date row at 1 and the actor's "Morgen" at 2. One send
    // brings in both, which moves the cursor from 0 to 2, with the typed "aaa" in place of
    // "Morgen".
    chat.startingMsg = 0;
    phone.scene().main().set(&MainFields::showMsgTime, true);
    openLea(phone);
    phone.tap(phone.find(QStringLiteral("InputField")));
    ASSERT_TRUE(phone.scene().internalKeyboard().isActive());
    for (int i = 0; i < 3; ++i)
        phone.tap(phone.find(QStringLiteral("Letter2_0")));
    phone.tap(phone.find(QStringLiteral("sendBtn")));
    phone.advance(300);

    EXPECT_EQ(phone.scene().chat().window()->actStartingMsg(), 2);
    EXPECT_TRUE(phone.findText(QStringLiteral("Heute"))) << "the date row reads Heute, not Montag";
    EXPECT_FALSE(phone.findText(QStringLiteral("Montag")));
    QQuickItem* sent = phone.findText(QStringLiteral("aaa"));
    ASSERT_TRUE(sent);
    // Other bubbles can have a TimeText as well, so the search starts from the parent of the sent
    // text. The stored "09:1" must not show there: a message just sent reads "Jetzt".
    QQuickItem* time = sent->parentItem()->findChild<QQuickItem*>(QStringLiteral("TimeText"));
    ASSERT_TRUE(time);
    EXPECT_EQ(time->property("text").toString(), QStringLiteral("Jetzt"));
    EXPECT_TRUE(phone.scene().internalKeyboard().isActive()) << "the pair leaves the keyboard raised";
    EXPECT_EQ(chat.history.size(), 4u) << "only the window's copy changed";
}

TEST(ChatWindow, AVoiceBubbleCountsWhilePlayingAndStopsBackAtItsLength)
{
    PhoneDriver phone;
    // A single voice message of three seconds. At rest the bubble shows its length, and while
    // playing it shows the seconds played.
    prepare(phone, {said("in", "voice", "", 3)});
    openLea(phone);
    QQuickItem* bubble = phone.find(QStringLiteral("genericVoicemailIn"));
    ASSERT_TRUE(bubble);
    EXPECT_TRUE(phone.findText(QStringLiteral("00:03")));
    // The button is searched inside the bubble, since its name is too general to look for on the
    // whole phone.
    phone.tap(bubble->findChild<QQuickItem*>(QStringLiteral("Button")));
    // The checks fall 100 ms after a full second, clear of the tick: 1100 ms shows 00:01 and 2100
    // ms shows 00:02. At 4100 ms the three seconds are over, and at 6100 ms nothing may have
    // started again.
    phone.advance(1100);
    EXPECT_TRUE(phone.findText(QStringLiteral("00:01"))) << "the seconds played, not one more";
    EXPECT_FALSE(phone.findText(QStringLiteral("00:03")));
    phone.advance(1000);
    EXPECT_TRUE(phone.findText(QStringLiteral("00:02")));
    phone.advance(2000);
    EXPECT_TRUE(phone.findText(QStringLiteral("00:03"))) << "back at its length at the end";
    phone.advance(2000);
    EXPECT_TRUE(phone.findText(QStringLiteral("00:03"))) << "and it stays stopped";
}

TEST(ChatWindow, TheListPreviewsTheMessageAChatOpensAt)
{
    struct Case {
        ChatMessage msg;
        const char* preview;
    };
    ChatMessage picture = said("in", "picture", "PICTURE");
    ChatMessage bundle = said("out", "pictureBundle", "PICTUREBUNDLE");
    // A text of ten characters stays whole, while one of 14 keeps its first ten plus dots. In the
    // emoji case nine digits and a two-unit character make 11 units, so a cut at ten would split
    // the pair and the preview stops at nine. A sprite tag turns the whole preview into "Emoji".
    const Case cases[] = {
        {said("out", "text", "Vierzehn Zeich"), "Du: Vierzehn Z..."},
        {said("in", "text", "Zehn Zeich"), "Zehn Zeich"},
        {said("in", "text", "Hi <sprite index=\"3\">"), "Emoji"},
        {said("out", "text", "<sprite index=\"3\">"), "Du: Emoji"},
        // A character of two units is never cut in half.
        {said("in", "text", "123456789😀abc"), "123456789..."},
        {said("out", "voice"), "Du: Sprachnachricht"},
        {picture, "Bild"},
        {said("in", "date", "Gestern"), "Gestern"},
        {bundle, "PICTUREBUNDLE"},
        {said("in", ""), ""},
    };
    for (const Case& c : cases) {
        // The preview is worked out from the chat alone, so no phone is needed. Starting at 1
        // makes "davor" the wrong answer for each case.
        ChatHistory chat;
        chat.history = {said("in", "text", "davor"), c.msg};
        chat.startingMsg = 1;
        EXPECT_EQ(ChatListModel::preview(chat), QString::fromUtf8(c.preview)) << qPrintable(c.msg.message);
    }
    ChatHistory empty;
    empty.history = {said("in", "text", "da")};
    empty.isEmpty = true;
    EXPECT_EQ(ChatListModel::preview(empty), QString()) << "an Empty Chat previews nothing";
    ChatHistory past;
    past.history = {said("in", "text", "letzte")};
    // Index 7 in a chat of one message is pulled back to 0, as it is when a chat is opened.
    past.startingMsg = 7;
    EXPECT_EQ(ChatListModel::preview(past), QStringLiteral("letzte")) << "a start past the end is clamped";
}

TEST(ChatWindow, TheViewerPagesThePicturesOnShowInMessageOrder)
{
    PhoneDriver phone;
    Pictures& pictures = phone.scene().pictures();
    // Keeps a sample picture for Lea and returns the name it was stored under. If that fails the
    // name is empty, and the comparisons below fail instead of the test crashing on an empty
    // optional.
    const auto add = [&](const char* sample) {
        return pictures
            .AddMsgPicture(QStringLiteral(":/images/samples/%1.svg").arg(QLatin1String(sample)),
                           QStringLiteral("Lea"), 1)
            .value_or(QString());
    };
    ChatMessage photo = said("in", "picture");
    photo.msgPicture = add("photo0");
    ChatMessage bundle = said("out", "pictureBundle");
    // A bundle is one message whose picture names are joined by commas, and its orientations are
    // listed the same way, one for each picture.
    bundle.msgPicture = QStringList{add("bundle0"), add("bundle1"), add("bundle2")}.join(QLatin1Char(','));
    bundle.msgPictureOrientation = QStringLiteral("UP,UP,UP");
    ChatMessage later = said("in", "picture");
    later.msgPicture = add("photo1");
    ChatHistory& chat =
        prepare(phone, {said("in", "text", "a"), said("out", "text", "b"), photo, said("in", "text", "c"),
                        said("out", "text", "d"), bundle, said("in", "text", "e"), said("in", "text", "f"),
                        said("in", "text", "g"), later});
    // Messages 0 to 6 are on show, so the photo at 2 and the bundle at 5 are in view, while the
    // later picture at 9 needs three more steps.
    chat.startingMsg = 6;
    pictures.ReloadPicturesToArray();
    openLea(phone);
    ChatGallery& gallery = *phone.scene().chat().window()->gallery();
    const auto labels = [&] {
        QStringList all;
        for (int i = 0; i < gallery.rowCount(); ++i)
            all << gallery.data(gallery.index(i), ChatGallery::LabelRole).toString();
        return all;
    };

    const QStringList logged =
        loggedDuring(phone, [&] { phone.tap(phone.find(QStringLiteral("genericPictureBubble"))); });
    // A page is labelled with its message's index, and a bundle's page also with the picture's
    // place in the bundle. One photo and three bundle pictures make four pages.
    EXPECT_EQ(labels(), (QStringList{"2", "5_0", "5_1", "5_2"})) << "message 9 is not on show yet";
    // Each kept picture's look-up, in the order they were kept.
    const QStringList names = QStringList{photo.msgPicture} + bundle.msgPicture.split(QLatin1Char(',')) +
                              QStringList{later.msgPicture};
    QStringList expected;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // The five names are the photo, the bundle's three and the later picture, so places 0 and
        // 4 are single pictures, belonging to messages 2 and 9. Places 1 to 3 belong to message 5.
        const bool single = i == 0 || i == 4;
        expected << QStringLiteral("Checking Key: %1\nFound '%1' in MSG %2! MSG is %3%4")
                        .arg(names[i],
                             QString::number(i == 0   ? 2
                                             : i == 4 ? 9
                                                      : 5),
                             single ? QStringLiteral("picture") : QStringLiteral("pictureBundle"),
                             i == 4 ? QStringLiteral("\nNot on show yet!") : QString());
    }
    // Each look-up is one log entry with line breaks inside, so comparing the lists checks both
    // the wording and the order. The picture not yet on show is looked up too, though it gets no
    // page.
    EXPECT_EQ(logged.filter(QStringLiteral("Checking Key: ")), expected);
    EXPECT_EQ(gallery.position(), 1) << "a bundle opens at its first picture";
    // Pages are numbered from 1 and positions from 0, so position 1 is PicturePrefab_2. A tap on
    // the picture closes the viewer, which has to happen before M can reveal again.
    phone.tap(phone.find(QStringLiteral("PicturePrefab_2")));
    ASSERT_FALSE(gallery.isOpen());

    for (int i = 0; i < 3; ++i)
        phone.tapKey(Qt::Key_M);
    phone.advance(300);
    phone.tap(phone.find(QStringLiteral("framelessPictureBubble")));
    EXPECT_EQ(labels().size(), 5) << "the revealed picture has a page of its own";
    // Messages 7, 8 and 9 have come in, so message 9 adds a fifth page. Position 4 shows that the
    // tapped bubble is the new picture and not the photo of message 2, which would open at 0.
    EXPECT_EQ(gallery.position(), 4);
}

TEST(ChatWindow, AnAutoTypedEmptyChatOpenedAtItsStartIsBoundAtZeroAndTypesItsFirstReply)
{
    PhoneDriver phone;
    ChatHistory& chat = prepare(phone, {said("out", "text", "Hi"), said("in", "text", "Na?")});
    chat.isEmpty = true;
    chat.autoType = true;
    const QStringList logged = loggedDuring(phone, [&] { openLea(phone); });
    EXPECT_TRUE(logged.contains(QStringLiteral("Set actStartMsg to Zero!")));
    // The list's contains compares whole entries, so only a line reading exactly "Set actStartMsg
    // to 0" fails this. Opening at zero has to take the branch that logs "Zero!" and not the
    // ordinary one as well.
    EXPECT_FALSE(logged.filter(QStringLiteral("Set actStartMsg to "))
                     .contains(QStringLiteral("Set actStartMsg to 0")));
    phone.tap(phone.find(QStringLiteral("InputField")));
    phone.advance(300);
    // The key tapped does not matter in an auto-typed chat: each tap puts in the next character of
    // the prepared reply. "Hi" is full after two taps, and the third must add nothing. The reply
    // is message 0 itself, as an empty chat has shown nothing yet.
    for (int i = 0; i < 3; ++i)
        phone.tap(phone.find(QStringLiteral("Letter1_0")));
    EXPECT_EQ(phone.scene().internalKeyboard().output(), QStringLiteral("Hi"));
}
