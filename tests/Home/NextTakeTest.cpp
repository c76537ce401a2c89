// The ways back to the start of a take: R, the menu's exit, the clock icon and a restart each
// leave the phone as the stored profile starts it, with the notifications counted anew from the
// active chat's starting message.

#include "tests/Home/NoteChats.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/PreMessages.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Home/Notification.h"
#include "Scripts/Shell/STBar.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace notes_test;

namespace {
const QString chatCard = QStringLiteral("chatPopup");
const QString callCard = QStringLiteral("callPopup");

// Through the settings icon into the menu and out by SPEICHERN.
void leaveMenu(PhoneDriver& phone)
{
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ABSettings"))));
    phone.advance(300);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_save"))));
    phone.advance(300);
}

struct Way {
    const char* name;
    void (*take)(PhoneDriver&);
};
const Way ways[] = {
    {"R", [](PhoneDriver& phone) { phone.tapKey(Qt::Key_R); }},
    {"menu's exit", leaveMenu},
    {"clock icon", [](PhoneDriver& phone) { ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ABClock")))); }},
    {"restart", [](PhoneDriver& phone) { phone.restart(); }},
};

// The count on an app's badge, "" when it shows none.
QString badge(PhoneDriver& phone, const char* app)
{
    QQuickItem* button = phone.find(QLatin1String(app));
    QQuickItem* count = button ? button->findChild<QQuickItem*>(QStringLiteral("InboxInt")) : nullptr;
    return count && count->isVisible() ? count->property("text").toString() : QString();
}

// The clock icon is one of the apps that the profile switches on.
void showClockIcon(PhoneDriver& phone)
{
    phone.scene().main().set(&MainFields::ABClockToggle, true);
    ASSERT_TRUE(phone.scene().store().SaveProfile());
    phone.tapKey(Qt::Key_R);
}

ChatHistoryPtr named(const char* name, std::vector<ChatMessage> messages)
{
    auto chat = std::make_shared<ChatHistory>();
    chat->ContactName = QString::fromLatin1(name);
    chat->history = std::move(messages);
    return chat;
}
} // namespace

// A profile that names no active chat, as one with chats made in the menu's random-chat popup.
TEST(NextTake, TheChatTheMenuMakesActiveIsTheStoredOne)
{
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        PhoneDriver phone;
        phone.scene().store().gameData()->chats.ChatList->items = {
            named("Vera",
                  {said("out", "text", QStringLiteral("Hi")), said("in", "text", QStringLiteral("Na?")),
                   said("in", "text", QStringLiteral("Bis gleich"))}),
            named("Otto", {said("in", "text", QStringLiteral("Moin"))})};
        showClockIcon(phone);
        ASSERT_TRUE(phone.scene().main().active_chat.isEmpty());
        leaveMenu(phone);
        EXPECT_EQ(phone.scene().main().active_chat, QStringLiteral("Vera"));

        phone.tapKey(Qt::Key_M);
        way.take(phone);
        EXPECT_EQ(phone.scene().main().active_chat, QStringLiteral("Vera"));
        phone.tapKey(Qt::Key_M);
        EXPECT_FALSE(phone.findText(QStringLiteral("Active Chat not set!")));
        EXPECT_EQ(card(phone, chatCard), (QStringList{QStringLiteral("Vera"), QStringLiteral("Na?")}));
    }
}

// Two messages and a missed call into the take, then back to its start: nothing of them is on
// show, and the next M brings the first message after the starting one again.
TEST(NextTake, EachWayBackCountsTheNotificationsAnew)
{
    for (const bool empty : {false, true}) {
        for (const Way& way : ways) {
            SCOPED_TRACE(testing::Message() << way.name << (empty ? ", \"Empty Chat\"" : ""));
            PhoneDriver phone;
            storeChat(phone, QStringLiteral("Anna"),
                      {said("in", "text", QStringLiteral("Hallo")),
                       said("in", "text", QStringLiteral("Neu eins")),
                       said("in", "text", QStringLiteral("Neu zwei")),
                       said("in", "text", QStringLiteral("Neu drei"))},
                      0, empty);
            showClockIcon(phone);
            const QString first = empty ? QStringLiteral("Hallo") : QStringLiteral("Neu eins");
            phone.tapKey(Qt::Key_M);
            phone.tapKey(Qt::Key_M);
            phone.tapKey(Qt::Key_Space);
            phone.tapKey(Qt::Key_Space);
            phone.tapKey(Qt::Key_Q);
            ASSERT_EQ(badge(phone, "ABChat"), QStringLiteral("2"));
            ASSERT_EQ(badge(phone, "ABPhone"), QStringLiteral("1"));

            way.take(phone);
            const STBar& bar = phone.scene().statusBar();
            EXPECT_EQ(phone.scene().notification().cards()->rowCount(), 0);
            EXPECT_EQ(badge(phone, "ABChat"), QString());
            EXPECT_EQ(badge(phone, "ABPhone"), QString());
            EXPECT_FALSE(bar.messageVisible);
            EXPECT_FALSE(bar.callVisible);

            phone.tapKey(Qt::Key_M);
            EXPECT_EQ(card(phone, chatCard), (QStringList{QStringLiteral("Anna"), first}));
            EXPECT_EQ(badge(phone, "ABChat"), QStringLiteral("1"));
            EXPECT_TRUE(bar.messageVisible);
            EXPECT_EQ(bar.messageCount, QStringLiteral("1"));
            ASSERT_TRUE(phone.tap(phone.find(chatCard)));
            phone.advance(300);
            EXPECT_TRUE(phone.findText(first));
            EXPECT_FALSE(phone.findText(empty ? QStringLiteral("Neu eins") : QStringLiteral("Neu zwei")));
        }
    }
}
