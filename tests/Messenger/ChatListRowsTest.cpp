// The messenger's chat list on real touches: what a row's picture does, and how the rows fill
// the screen down to the navigation bar.

#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Shell/Navigation.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {
// `count` chats of one message each, Jonas second.
void prepare(PhoneDriver& phone, int count = 3)
{
    // Replaces the chats of the loaded profile, so the list holds exactly the rows made here.
    auto& chats = phone.scene().store().gameData()->chats.ChatList->items;
    chats.clear();
    for (int i = 0; i < count; ++i) {
        auto chat = std::make_shared<ChatHistory>();
        chat->ContactName = i == 1 ? QStringLiteral("Jonas") : QStringLiteral("Kontakt %1").arg(i);
        ChatMessage m;
        m.state = QStringLiteral("in");
        m.style = QStringLiteral("text");
        m.message = QStringLiteral("Bis später");
        m.msgTime = QStringLiteral("12:00");
        m.timeColor = QStringLiteral("white");
        chat->history = {m};
        chats.push_back(chat);
    }
    // The active chat is the first one, not Jonas, so that opening Jonas is a real change. front()
    // needs at least one chat, so count must not be 0.
    phone.scene().main().set(&MainFields::active_chat, chats.front()->ContactName);
}

// The parts have the same names in each row, so the row is found by its contact first. Gives null
// if the row or the part is missing.
QQuickItem* partOf(PhoneDriver& phone, const QString& row, const QString& part)
{
    QQuickItem* item = phone.find(QStringLiteral("ChatRow:") + row);
    return item ? item->findChild<QQuickItem*>(part) : nullptr;
}

// The item must not be null; callers assert that first. Scene coordinates make items with
// different parents comparable.
QRectF onScreen(QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}
} // namespace

TEST(ChatListRows, ThePictureOpensItsChatOnATapAndOnALongPressAlikeButNotOnASwipe)
{
    // 0 stands for a plain tap, 1000 for a press held that many milliseconds. Each runs on a fresh
    // phone, since the first one leaves the list.
    for (const int hold : {0, 1000}) {
        PhoneDriver phone;
        prepare(phone);
        phone.tap(phone.find(QStringLiteral("ABChat")));
        QQuickItem* picture = partOf(phone, QStringLiteral("Jonas"), QStringLiteral("ImageMask"));
        ASSERT_TRUE(picture);
        // Three rows do not scroll, so the list cannot take this swipe from the picture.
        phone.drag(picture, {0, -300});
        // The swipe began on the picture and still left the list open; without this check a chat
        // opened by the swipe would pass for one opened by the tap.
        ASSERT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Chat"));
        if (hold)
            phone.longPress(picture, hold);
        else
            phone.tap(picture);
        EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Chatwindow")) << "held " << hold;
        EXPECT_TRUE(phone.findText(QStringLiteral("Jonas"))) << "held " << hold;
        EXPECT_FALSE(phone.find(QStringLiteral("DeleteBtn"))) << "held " << hold << ": no row menu";
    }
}

TEST(ChatListRows, PicturesFillTheirSquareAndTheListRunsDownToTheNavigationBar)
{
    for (const QSize size : {QSize(1080, 2400), QSize(720, 1600), QSize(1080, 1920)}) {
        PhoneDriver phone({.size = size});
        // Twenty rows are more than any of these screens holds, which the last check confirms.
        prepare(phone, 20);
        phone.tap(phone.find(QStringLiteral("ABChat")));
        // An eighth of the width, whole at each size: 1080 / 8 = 135 and 720 / 8 = 90.
        const int side = size.width() / 8;
        const QString where = QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
        for (const char* part : {"ImageMask", "ContactImage"}) {
            QQuickItem* item = partOf(phone, QStringLiteral("Jonas"), QString::fromLatin1(part));
            ASSERT_TRUE(item) << part;
            EXPECT_EQ(item->size(), QSizeF(side, side)) << qPrintable(where) << " " << part;
        }
        QQuickItem* list = phone.find(QStringLiteral("ChatMenuScrollview"));
        QQuickItem* bar = phone.find(QStringLiteral("NavigationBar"));
        ASSERT_TRUE(list && bar);
        // Exactly equal: a smaller bottom would leave a gap above the bar, a larger one would put
        // rows behind it.
        EXPECT_EQ(onScreen(list).bottom(), onScreen(bar).top()) << qPrintable(where);
        EXPECT_GT(list->property("contentHeight").toReal(), list->height()) << "the list is full";
    }
}
