// The screens that the operator's alarm and black screen lay over the chat window, one over the
// other: the window comes back as it was once the last of them ends.

#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Messenger/ChatWindow.h"
#include "Scripts/Shell/Navigation.h"

#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <vector>

using namespace testing_support;

namespace {
ChatMessage message(const char* state, const char* text);

// A chat of three messages, the first two shown when it opens, made active and stored.
void storeChat(PhoneDriver& phone)
{
    auto chat = std::make_shared<ChatHistory>();
    chat->ContactName = QStringLiteral("Mara");
    chat->history = {message("in", "Hallo!"), message("out", "Bist du schon da?"),
                     message("in", "Gleich, stehe im Stau.")};
    chat->startingMsg = 1;
    phone.scene().store().gameData()->chats.ChatList->items = {chat};
    phone.scene().main().set(&MainFields::active_chat, QStringLiteral("Mara"));
    ASSERT_TRUE(phone.scene().store().SaveProfile());
}

ChatMessage message(const char* state, const char* text)
{
    ChatMessage m;
    m.state = QString::fromLatin1(state);
    m.style = QStringLiteral("text");
    m.message = QString::fromUtf8(text);
    m.msgTime = QStringLiteral("12:00");
    m.timeColor = QStringLiteral("white");
    return m;
}
} // namespace

TEST(CoveredScreens, TheChatWindowComesBackFromUnderTheAlarmAndTheBlackScreenTogether)
{
    const std::vector<std::vector<Qt::Key>> takes = {
        {Qt::Key_A, Qt::Key_B, Qt::Key_A},            // A takes the black screen down first
        {Qt::Key_A, Qt::Key_B, Qt::Key_B, Qt::Key_A}, // each ended by its own key
    };
    for (const auto& keys : takes) {
        PhoneDriver phone;
        storeChat(phone);
        ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ABChat"))));
        ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("Mara"))));
        phone.tapKey(Qt::Key_M);
        phone.advance(300);

        QString pressed;
        for (Qt::Key key : keys) {
            pressed += QKeySequence(key).toString();
            phone.tapKey(key);
            phone.advance(300);
        }
        EXPECT_TRUE(phone.scene().chat().window()->shown()) << pressed.toStdString();
        EXPECT_TRUE(phone.findText(QStringLiteral("Gleich, stehe im Stau."))) << pressed.toStdString();
        EXPECT_EQ(phone.scene().chat().window()->actStartingMsg(), 2) << pressed.toStdString();
        EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Chatwindow"));
    }
}

// The alarm is drawn whole over whatever a key brings up under it: nothing of the lock screen
// or the home screen shows through between its clock and its buttons.
TEST(CoveredScreens, TheAlarmCoversWhatAKeyBringsUpUnderIt)
{
    const struct {
        std::vector<Qt::Key> keys;
        const char* hidden;
    } takes[] = {
        {{Qt::Key_A, Qt::Key_L}, "Slide to Unlock"},
        {{Qt::Key_L, Qt::Key_A}, "Slide to Unlock"},
        {{Qt::Key_A, Qt::Key_Q}, "Telefon"},
        {{Qt::Key_A}, "Telefon"},
    };
    for (const auto& take : takes) {
        PhoneDriver phone;
        QString pressed;
        for (Qt::Key key : take.keys) {
            pressed += QKeySequence(key).toString();
            phone.tapKey(key);
            phone.advance(300);
        }
        ASSERT_TRUE(phone.findText(QStringLiteral("Beenden"))) << pressed.toStdString();
        EXPECT_FALSE(phone.findText(QString::fromLatin1(take.hidden))) << pressed.toStdString();
    }
}

// The alarm has no navigation bar over any screen, and a touch where the bar's home key would be
// leaves the screen under it as it was: the same screen comes back when the alarm ends.
TEST(CoveredScreens, TheAlarmShowsNoNavigationBarAndATouchOnItChangesNothingUnderIt)
{
    const struct {
        const char* screen;
        std::vector<const char*> taps;
        Qt::Key key; // a key that brings the screen up, or none
        const char* shown;
    } screens[] = {
        {"home", {}, Qt::Key_unknown, "ABPhone"},
        {"the chat list", {"ABChat"}, Qt::Key_unknown, "ChatMenuScrollview"},
        {"the chat window", {"ABChat", "Mara"}, Qt::Key_unknown, "InputField"},
        {"the dial pad", {"ABPhone"}, Qt::Key_unknown, "Button_5"},
        {"the call list", {"ABPhone", "button_LastCalls"}, Qt::Key_unknown, "button_LastCalls"},
        {"the contacts tab", {"ABPhone", "button_Contacts"}, Qt::Key_unknown, "button_Contacts"},
        {"the recorder", {"ABRecorder"}, Qt::Key_unknown, "RecordButton"},
        {"a call", {}, Qt::Key_Space, "Call_Start"},
    };
    for (const auto& under : screens) {
        SCOPED_TRACE(under.screen);
        PhoneDriver phone;
        storeChat(phone);
        phone.scene().main().ABRecorderToggle = true;
        phone.scene().main().showScreen(QStringLiteral("HomeScreen"), true);
        phone.advance(300);
        QQuickItem* homeKey = phone.find(QStringLiteral("NavHome"));
        ASSERT_TRUE(homeKey);
        const QPointF homeKeyMiddle =
            homeKey->mapToScene(QPointF(homeKey->width() / 2, homeKey->height() / 2));
        for (const char* name : under.taps) {
            QQuickItem* item = phone.find(QString::fromLatin1(name));
            ASSERT_TRUE(phone.tap(item ? item : phone.findText(QString::fromLatin1(name)))) << name;
            phone.advance(300);
        }
        if (under.key != Qt::Key_unknown)
            phone.tapKey(under.key);
        phone.advance(300);
        ASSERT_TRUE(phone.find(QString::fromLatin1(under.shown)));
        const QString current = phone.scene().navigation().actNavMenu();
        const bool navigationBar = phone.find(QStringLiteral("NavHome")) != nullptr;

        phone.tapKey(Qt::Key_A);
        phone.advance(300);
        EXPECT_TRUE(phone.findText(QStringLiteral("Beenden")));
        EXPECT_FALSE(phone.find(QStringLiteral("NavHome")));
        EXPECT_FALSE(phone.scene().navigation().showNavigationBar());
        phone.tapAt(homeKeyMiddle);
        phone.advance(300);
        EXPECT_EQ(phone.scene().navigation().actNavMenu().toStdString(), current.toStdString());

        phone.tapKey(Qt::Key_A);
        phone.advance(300);
        EXPECT_FALSE(phone.findText(QStringLiteral("Beenden")));
        EXPECT_TRUE(phone.find(QString::fromLatin1(under.shown)));
        EXPECT_EQ(phone.scene().navigation().actNavMenu().toStdString(), current.toStdString());
        EXPECT_EQ(phone.find(QStringLiteral("NavHome")) != nullptr, navigationBar);
    }
}

// A cover over a chat that the actor scrolled back gives it back as it was: the same rows in the
// same place, not the newest end.
TEST(CoveredScreens, AChatScrolledBackComesBackFromACoverWhereTheActorLeftIt)
{
    for (const Qt::Key cover : {Qt::Key_B, Qt::Key_A}) {
        PhoneDriver phone;
        auto chat = std::make_shared<ChatHistory>();
        chat->ContactName = QStringLiteral("Mara");
        for (int i = 0; i < 60; ++i)
            chat->history.push_back(
                message(i % 2 ? "out" : "in", QStringLiteral("Nachricht %1").arg(i).toUtf8().constData()));
        chat->startingMsg = 59;
        phone.scene().store().gameData()->chats.ChatList->items = {chat};
        phone.scene().main().set(&MainFields::active_chat, QStringLiteral("Mara"));
        ASSERT_TRUE(phone.scene().store().SaveProfile());
        ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ABChat"))));
        ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("Mara"))));
        phone.advance(300);
        QQuickItem* history = phone.find(QStringLiteral("chatHistoryScrollView"));
        ASSERT_NE(history, nullptr);
        ASSERT_TRUE(phone.drag(history, QPointF(0, phone.window().height() / 6.0), 12));
        phone.advance(3000); // the flick has come to rest
        ASSERT_FALSE(phone.findText(QStringLiteral("Nachricht 59")));
        // The history itself; the input bar's caret blinks on.
        const QRect rows = history->mapRectToScene(history->boundingRect()).toAlignedRect();
        const QImage before = phone.grab().copy(rows);
        phone.tapKey(cover);
        phone.advance(300);
        phone.tapKey(cover);
        phone.advance(300);
        EXPECT_EQ(phone.grab().copy(rows), before) << QKeySequence(cover).toString().toStdString();
    }
}
