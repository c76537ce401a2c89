// The chat's picture viewer on real swipes: only a tap closes it, a released swipe settles on
// the page nearest to where the pages stand, and the status bar can be read over it.

#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Messenger/ChatGallery.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {
// Lea's chat opens on one message of pictures: a single one, or a bundle of `count`.
ChatGallery& openViewer(PhoneDriver& phone, int count)
{
    Pictures& pictures = phone.scene().pictures();
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << pictures
                     .AddMsgPicture(QStringLiteral(":/images/samples/bundle%1.svg").arg(i),
                                    QStringLiteral("Lea"), 0)
                     .value_or(QString());
    ChatMessage m;
    m.state = QStringLiteral("in");
    m.style = count == 1 ? QStringLiteral("picture") : QStringLiteral("pictureBundle");
    m.msgPicture = names.join(QLatin1Char(','));
    m.msgTime = QStringLiteral("09:12");
    m.timeColor = QStringLiteral("black");
    auto chat = std::make_shared<ChatHistory>();
    chat->ContactName = QStringLiteral("Lea");
    chat->history = {m};
    phone.scene().store().gameData()->chats.ChatList->items = {chat};
    phone.scene().main().set(&MainFields::active_chat, chat->ContactName);
    pictures.ReloadPicturesToArray();
    phone.tap(phone.find(QStringLiteral("ABChat")));
    phone.tap(phone.findText(QStringLiteral("Lea")));
    phone.advance(300);
    phone.tap(phone.find(count == 1 ? QStringLiteral("framelessPictureBubble") : QStringLiteral("Image_1")));
    ChatGallery& gallery = *phone.scene().chat().window()->gallery();
    EXPECT_TRUE(gallery.isOpen());
    EXPECT_EQ(gallery.rowCount(), count);
    return gallery;
}

struct Swipe {
    QPointF by;
    int page; // the page the viewer rests on afterwards
};

// Every swipe leaves the viewer open and the pages resting on a whole page, the one expected.
void swipe(PhoneDriver& phone, ChatGallery& gallery, const std::vector<Swipe>& swipes)
{
    for (const Swipe& s : swipes) {
        const QString what = QStringLiteral("a swipe by %1, %2").arg(s.by.x()).arg(s.by.y());
        phone.dragFrom(QPointF(540, 1200) - s.by / 2, s.by);
        // Long enough for the glide to come to rest.
        phone.advance(1200);
        ASSERT_TRUE(gallery.isOpen()) << qPrintable(what) << " closed the viewer";
        EXPECT_EQ(gallery.position(), s.page) << qPrintable(what);
        QQuickItem* pages = phone.find(QStringLiteral("ChatGallery"));
        ASSERT_TRUE(pages);
        EXPECT_DOUBLE_EQ(pages->property("contentX").toReal() - pages->property("originX").toReal(),
                         1080.0 * s.page)
            << qPrintable(what) << " left the pages between two";
    }
}
} // namespace

TEST(PictureViewer, NoSwipeClosesALonePictureButATapDoes)
{
    PhoneDriver phone;
    ChatGallery& gallery = openViewer(phone, 1);
    swipe(phone, gallery,
          {{{-40, 0}, 0},
           {{40, 0}, 0},
           {{-500, 0}, 0},
           {{500, 0}, 0},
           {{0, -600}, 0},
           {{0, 600}, 0},
           {{30, -300}, 0}});
    phone.tap(phone.find(QStringLiteral("PicturePrefab_1")));
    EXPECT_FALSE(gallery.isOpen());
    EXPECT_FALSE(phone.scene().main().isWriting);
}

TEST(PictureViewer, AReleasedSwipeSettlesOnTheNearestPageInEitherDirection)
{
    PhoneDriver phone;
    ChatGallery& gallery = openViewer(phone, 3);
    ASSERT_EQ(gallery.position(), 0);
    swipe(phone, gallery,
          {
              {{300, 0}, 0},  // back past the first page
              {{-300, 0}, 0}, // less than half forward
              {{-800, 0}, 1}, // more than half forward
              {{300, 0}, 1},  // less than half back
              {{50, 0}, 1},   // a nudge back
              {{0, 700}, 1},  // straight down
              {{-800, 0}, 2},
              {{-500, 0}, 2},    // on past the last page
              {{800, 0}, 1},     // more than half back
              {{-200, -600}, 1}, // mostly up
          });
    // Where the pages stand when the finger lets go decides; halfway keeps the earlier page.
    const struct {
        qreal x;
        int page;
    } rests[] = {{0, 0}, {539, 0}, {540, 0}, {541, 1}, {1620, 1}, {1621, 2}, {-200, 0}, {9000, 2}};
    for (const auto& r : rests)
        EXPECT_EQ(gallery.SnapToPosition(r.x, 1080), r.page) << r.x;

    phone.tap(phone.find(QStringLiteral("PicturePrefab_2")));
    EXPECT_FALSE(gallery.isOpen());
}

// Let go between two pages, the pages cover in each frame ten times the frame's length in
// seconds of their way left, a sixth at sixty frames a second, and come to rest exactly on the
// nearer page.
TEST(PictureViewer, ReleasedPagesGlideOntoTheirPageByAPartOfTheWayEachFrame)
{
    PhoneDriver phone;
    openViewer(phone, 3);
    QQuickItem* pages = phone.find(QStringLiteral("ChatGallery"));
    ASSERT_TRUE(pages);
    const auto offset = [&] {
        return pages->property("contentX").toReal() - pages->property("originX").toReal();
    };
    phone.dragFrom(QPointF(800, 1200), QPointF(-400, 0), 30);
    const double left = offset();
    ASSERT_GT(left, 300) << "let go between the first two pages";
    phone.advance(ManualClock::frameMs);
    EXPECT_NEAR(offset() / left, 1 - ManualClock::frameMs / 1000.0 * 10, 0.02);
    phone.advance(300);
    EXPECT_GT(offset(), 0.1) << "still on its way";
    phone.advance(1500);
    EXPECT_EQ(offset(), 0) << "at rest exactly on its page";
}

TEST(PictureViewer, TheStatusBarReadsOverTheBlackViewerInBothDesignsAndComesBackAsItWas)
{
    for (int design : {0, 1}) {
        PhoneDriver phone;
        phone.scene().skinHandler().setActiveSkin(design);
        phone.scene().skinHandler().ChangeSkin(design);
        const auto clock = [&] {
            return phone.find(QStringLiteral("ClockLabel"))->property("color").value<QColor>();
        };
        ChatGallery& gallery = openViewer(phone, 1);
        ASSERT_TRUE(gallery.isOpen());
        const QColor behind =
            phone.find(QStringLiteral("PictureViewPanel"))->property("color").value<QColor>();
        EXPECT_GT(std::abs(clock().lightnessF() - behind.lightnessF()), 0.8) << "design " << design;
        phone.tap(phone.find(QStringLiteral("PicturePrefab_1")));
        ASSERT_FALSE(gallery.isOpen());
        EXPECT_EQ(clock(), design ? QColor(0, 0, 0) : QColor(255, 255, 255))
            << "design " << design << ": the chat's again";
    }
}
