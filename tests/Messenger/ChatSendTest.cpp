// What the send key posts in a take, on real touches and keys: an auto-typed chat posts only the
// actor's own prepared messages, whatever the input bar holds, and a date pair comes in at the
// newest end without changing a row already on show.

#include "tests/support/PhoneDriver.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Controller/MAIN.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Messenger/InternalKeyboard.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {
ChatMessage said(const char* state, const char* style, const char* text)
{
    ChatMessage m;
    m.state = QString::fromLatin1(state);
    m.style = QString::fromLatin1(style);
    m.message = QString::fromUtf8(text);
    m.msgTime = QStringLiteral("08:3");
    m.timeColor = QStringLiteral("white");
    return m;
}

// Lea's chat, the active one, stored, with Jonas's free chat beside it.
void prepare(PhoneDriver& phone, std::vector<ChatMessage> history, int startingMsg, bool autoType)
{
    auto lea = std::make_shared<ChatHistory>();
    lea->ContactName = QStringLiteral("Lea");
    lea->history = std::move(history);
    lea->startingMsg = startingMsg;
    lea->autoType = autoType;
    auto jonas = std::make_shared<ChatHistory>();
    jonas->ContactName = QStringLiteral("Jonas");
    jonas->history = {said("in", "text", "Na?"), said("out", "text", "Gut")};
    phone.scene().store().gameData()->chats.ChatList->items = {lea, jonas};
    phone.scene().main().set(&MainFields::active_chat, QStringLiteral("Lea"));
    ASSERT_TRUE(phone.scene().store().SaveProfile());
}

// Opens the chat from the chat list, or from the list on show, and raises the keyboard.
void open(PhoneDriver& phone, const char* name)
{
    if (QQuickItem* icon = phone.find(QStringLiteral("ABChat")))
        phone.tap(icon);
    phone.tap(phone.findText(QString::fromLatin1(name)));
    phone.advance(300);
    phone.tap(phone.find(QStringLiteral("InputField")));
    phone.advance(300);
}

void back(PhoneDriver& phone)
{
    phone.tap(phone.find(QStringLiteral("BackBtn")));
    phone.advance(300);
}

// Taps the letters of the first row, given by their places in it.
void type(PhoneDriver& phone, std::initializer_list<int> keys)
{
    for (int key : keys)
        phone.tap(phone.find(QStringLiteral("Letter1_%1").arg(key)));
}

void send(PhoneDriver& phone)
{
    phone.tap(phone.find(QStringLiteral("sendBtn")));
    phone.advance(300);
}

// The rows on show, oldest first, as "in text Hallo", "out voice 2s", "in date Heute" or
// "in text deleted".
QStringList shownRows(PhoneDriver& phone)
{
    QStringList shown;
    for (const auto& row : phone.scene().chat().window()->rows()->rows()) {
        if (row.typing)
            continue;
        const QString what = row.deleted                     ? QStringLiteral("deleted")
                             : row.msg.style == words::voice ? QStringLiteral("%1s").arg(row.msg.time)
                                                             : row.msg.message;
        shown << QStringLiteral("%1 %2 %3").arg(row.msg.state, row.msg.style, what);
    }
    return shown;
}

std::string rows(PhoneDriver& phone)
{
    return shownRows(phone).join(QStringLiteral(", ")).toStdString();
}

std::string rows(const QStringList& expected)
{
    return expected.join(QStringLiteral(", ")).toStdString();
}
} // namespace

TEST(ChatSend, AnAutoTypedChatPostsOnlyTheActorsOwnMessagesWhateverTheBarHolds)
{
    struct Case {
        const char* what;
        int startingMsg;
        QStringList revealed; // what one M brings after the send that did nothing
    };
    const Case cases[] = {
        {"an incoming message next", 0, {"in text Wie geht's?"}},
        {"a date row and an incoming message next", 1, {"in date Heute", "in text Gut"}},
    };
    for (const Case& c : cases) {
        PhoneDriver phone;
        prepare(phone,
                {said("in", "text", "Hallo"), said("in", "text", "Wie geht's?"),
                 said("in", "date", "Freitag"), said("in", "text", "Gut"), said("out", "text", "Super")},
                c.startingMsg, true);
        // Typed in a free chat and left in the bar.
        open(phone, "Jonas");
        type(phone, {0, 1, 2});
        back(phone);
        open(phone, "Lea");
        ASSERT_EQ(phone.scene().internalKeyboard().output(), QStringLiteral("qwe")) << c.what;
        const QStringList before = shownRows(phone);

        send(phone);
        EXPECT_EQ(rows(phone), rows(before))
            << c.what << ": the contact's message is not the actor's to send";
        EXPECT_EQ(phone.scene().chat().window()->actStartingMsg(), c.startingMsg) << c.what;
        EXPECT_EQ(phone.scene().internalKeyboard().output(), QStringLiteral("qwe")) << c.what;

        phone.tapKey(Qt::Key_M);
        phone.advance(300);
        EXPECT_EQ(rows(phone), rows(before + c.revealed)) << c.what << ": M brings it in the contact's place";
        if (c.startingMsg == 0) {
            phone.tapKey(Qt::Key_M);
            phone.advance(300);
        }
        for (int i = 0; i < 3; ++i)
            phone.tap(phone.find(QStringLiteral("BackspaceKey")));
        type(phone, {0, 0, 0, 0, 0});
        send(phone);
        // With the chat's end on show, keys type themselves and the send posts nothing.
        type(phone, {0, 0, 0, 0, 0});
        send(phone);
        EXPECT_EQ(rows(shownRows(phone).filter(QStringLiteral("Super"))), "out text Super")
            << c.what << ": the reply is sent once";
    }
}

TEST(ChatSend, AnAutoTypedDatePairPostsTheReplyBehindTheDateRow)
{
    PhoneDriver phone;
    prepare(phone,
            {said("in", "text", "Hallo"), said("in", "date", "Freitag"), said("out", "text", "Hi"),
             said("in", "text", "Na?"), said("out", "text", "Tschüss")},
            0, true);
    // Typed in a free chat and left in the bar, with the date row next.
    open(phone, "Jonas");
    type(phone, {0});
    back(phone);
    open(phone, "Lea");
    send(phone);
    EXPECT_EQ(rows(phone), rows({"in text Hallo", "in date Heute", "out text Hi"}));
    EXPECT_EQ(phone.scene().chat().window()->actStartingMsg(), 2);
    phone.tapKey(Qt::Key_M);
    phone.advance(300);
    type(phone, {0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(phone.scene().internalKeyboard().output(), QStringLiteral("Tschüss"));
}

TEST(ChatSend, ADatePairComesInAtTheNewestEndAndLeavesTheRowsOnShowAsTheTakeMadeThem)
{
    PhoneDriver phone;
    prepare(phone,
            {said("in", "text", "Hi"), said("in", "text", "Was machst du?"), said("out", "text", "Nix"),
             said("in", "date", "Freitag"), said("in", "text", "Gut")},
            1, false);
    open(phone, "Lea");
    phone.tapKey(Qt::Key_X);
    phone.tap(phone.find(QStringLiteral("voiceMsgBtn")));
    phone.advance(2000);
    phone.tap(phone.find(QStringLiteral("voiceMsgBtn")));
    type(phone, {4, 2, 4, 7});
    send(phone);
    type(phone, {0, 1});
    const std::string beforePair = rows(phone);
    send(phone);

    const QStringList taken{"in text Hi", "in text deleted", "out voice 2s", "out text teti"};
    EXPECT_EQ(beforePair, rows(taken));
    EXPECT_EQ(rows(phone), rows(taken + QStringList{"in date Heute", "out text qw"}));
    EXPECT_TRUE(phone.findText(QStringLiteral("Nachricht gelöscht!")));
    EXPECT_FALSE(phone.findText(QStringLiteral("Was machst du?")));
    EXPECT_EQ(phone.scene().chat().window()->actStartingMsg(), 4);

    phone.tapKey(Qt::Key_R);
    phone.advance(300);
    EXPECT_EQ(rows(phone), rows({"in text Hi", "in text Was machst du?"})) << "R starts from the stored chat";
    back(phone);
    open(phone, "Lea");
    EXPECT_EQ(rows(phone), rows({"in text Hi", "in text Was machst du?"})) << "and so does an opening";
}

TEST(ChatSend, AFreeSendInTheContactsPlaceLeavesXTheLastIncomingMessageOnShow)
{
    PhoneDriver phone;
    prepare(phone,
            {said("in", "text", "Hi"), said("in", "text", "Was machst du?"), said("in", "text", "Gut")}, 1,
            false);
    open(phone, "Lea");
    type(phone, {0, 1});
    send(phone);
    phone.tapKey(Qt::Key_X);
    EXPECT_EQ(rows(phone), rows({"in text Hi", "in text deleted", "out text qw"}));
}
