// The phone screen around the calls: its sizes, the number line and its back key, the timer's
// text, the tabs and the colours of the dial pad and the list tabs.

#include "tests/Phone/CallScreen.h"
#include "tests/support/OnScreen.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/Phone/CallFlow.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Phone/LastCalls.h"
#include "Scripts/Phone/PhoneElements.h"
#include "Scripts/Phone/PhoneLayout.h"
#include "Scripts/Phone/PhoneTabs.h"
#include "Scripts/Phone/Telephone.h"
#include "Scripts/Shell/Navigation.h"
#include "Scripts/Shell/STBar.h"

#include <QColor>
#include <QFont>
#include <QQuickItem>
#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;
using namespace call_test;

TEST(PhoneScreen, SizesFollowTheScreenInWholeFractions)
{
    const PhoneLayout big(QSize(1080, 2400));
    EXPECT_EQ(std::vector<double>({big.spacerTopHeight, big.headHeight, big.midHeight, big.bottomHeight}),
              std::vector<double>({120, 180, 1800, 180}));
    EXPECT_EQ(big.infoPanelHeight, 630);
    EXPECT_EQ(big.numberpadHeight, 900);
    EXPECT_EQ(big.buttonsPanelHeight, 270);
    EXPECT_EQ(big.pictureSize, 540);
    EXPECT_EQ(big.stateLineFont, 53);
    EXPECT_EQ(big.numberFont, 96);
    EXPECT_EQ(big.dotsHeight, 42);
    EXPECT_EQ(big.rowHeight, 225);
    EXPECT_DOUBLE_EQ(big.keyWidth, 259.2);
    EXPECT_EQ(big.callButtonWidth, 216);
    EXPECT_EQ(big.circleSizeX, 252);
    EXPECT_EQ(big.tabFont, 40);
    // A height that is no multiple of twenty leaves the bands a little short of the screen.
    const PhoneLayout odd(QSize(720, 1605));
    EXPECT_EQ(odd.spacerTopHeight, 80);
}

TEST(PhoneScreen, TheTimerShowsHoursMinutesAndSeconds)
{
    const std::pair<double, const char*> cases[] = {{1, "00:00:01"},    {59, "00:00:59"},
                                                    {3599, "00:59:59"}, {3600, "01:00:00"},
                                                    {3605, "01:00:05"}, {360000, "100:00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(CallFlow::timeText(seconds), QString::fromLatin1(text)) << seconds;
}

TEST(PhoneScreen, TheBackKeyShowsWhileANumberIsTyped)
{
    PhoneDriver phone;
    openDialPad(phone);
    EXPECT_FALSE(phone.find(QStringLiteral("Back_btn")));
    type(phone, QStringLiteral("1#"));
    EXPECT_EQ(numberLine(phone), QStringLiteral("1#"));
    EXPECT_TRUE(phone.find(QStringLiteral("Video_btn")));
    phone.tap(phone.find(QStringLiteral("Back_btn")));
    phone.tap(phone.find(QStringLiteral("Back_btn")));
    EXPECT_EQ(numberLine(phone), QString());
    EXPECT_FALSE(phone.find(QStringLiteral("Back_btn")));
    EXPECT_FALSE(phone.find(QStringLiteral("Video_btn")));
}

TEST(PhoneScreen, TheTypedNumberStaysAcrossTabs)
{
    PhoneDriver phone;
    openDialPad(phone);
    type(phone, QStringLiteral("0151"));
    phone.tap(phone.find(QStringLiteral("button_LastCalls")));
    EXPECT_FALSE(phone.find(QStringLiteral("Button_1")));
    phone.tap(phone.find(QStringLiteral("button_Phone")));
    EXPECT_EQ(numberLine(phone), QStringLiteral("0151"));
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Phone"));
}

TEST(PhoneScreen, ListTabsTakeTheSkinsColoursAndTheDialPadItsOwn)
{
    for (int skin : {0, 1}) {
        SCOPED_TRACE(skin);
        PhoneDriver phone;
        phone.scene().skinHandler().setActiveSkin(skin);
        phone.scene().skinHandler().ChangeSkin(skin);
        const PhoneTabs& tabs = *phone.scene().telephone().tabs();
        const PhoneElements& shown = *phone.scene().telephone().elements();
        openDialPad(phone);
        phone.tap(phone.find(QStringLiteral("button_LastCalls")));
        EXPECT_EQ(tabs.textColor(), skin == 0 ? PhoneTabs::white : PhoneTabs::black);
        EXPECT_EQ(shown.backgroundLook,
                  skin == 0 ? PhoneElements::Look::PlainDark : PhoneElements::Look::PlainLight);
        EXPECT_EQ(tabs.markedTab(), 2);
        EXPECT_EQ(tabs.tabColors()[1], PhoneTabs::activeBtnColor);
        EXPECT_EQ(tabs.tabColors()[0], skin == 0 ? PhoneTabs::white : PhoneTabs::black);
        // Dark icons on the light list, white ones on the dark.
        EXPECT_EQ(phone.scene().statusBar().iconColor.lightness() < 128, skin == 1);

        phone.tap(phone.find(QStringLiteral("button_Phone")));
        EXPECT_EQ(tabs.textColor(), PhoneTabs::white);
        EXPECT_EQ(shown.backgroundLook, PhoneElements::Look::Normal);
        EXPECT_EQ(tabs.markedTab(), 1);
        EXPECT_EQ(tabs.tabColors()[0], PhoneTabs::activeBtnColor);
        EXPECT_TRUE(phone.find(QStringLiteral("Button_0")));
    }
}

namespace {
QQuickItem* childOf(QQuickItem* parent, const char* name)
{
    if (!parent)
        return nullptr;
    for (QQuickItem* child : parent->findChildren<QQuickItem*>(QString::fromLatin1(name)))
        if (child->isVisible())
            return child;
    return nullptr;
}

QRectF onScreen(QQuickItem* item)
{
    return item ? item->mapRectToScene(item->boundingRect()) : QRectF();
}
} // namespace

// The views draw the sizes the layout gives, not sizes of their own.
TEST(PhoneScreen, TheViewsDrawTheLayoutsSizes)
{
    PhoneDriver phone;
    openDialPad(phone);
    phone.advance(50);
    QQuickItem* two = phone.find(QStringLiteral("Button_2"));
    ASSERT_TRUE(two);
    EXPECT_DOUBLE_EQ(two->width(), 259.2);
    EXPECT_EQ(two->height(), 270);
    QQuickItem* letters = childOf(two, "Letters");
    ASSERT_TRUE(letters);
    EXPECT_EQ(letters->height(), 112.5);
    EXPECT_EQ(letters->property("color").value<QColor>(), QColor(Qt::white));
    QQuickItem* voicemail = childOf(phone.find(QStringLiteral("Button_1")), "Letters");
    ASSERT_TRUE(voicemail);
    EXPECT_EQ(voicemail->property("color").value<QColor>(), QColor(Qt::white));
    EXPECT_EQ(childOf(phone.find(QStringLiteral("Button_star")), "Digit")
                  ->property("font")
                  .value<QFont>()
                  .pixelSize(),
              120);
    // Each key's touch stays in its own row: the middle of the key under 5 types 5.
    phone.tapAt(onScreen(phone.find(QStringLiteral("Button_5"))).center());
    EXPECT_EQ(numberLine(phone), QStringLiteral("5"));

    phone.scene().main().set(&MainFields::outgoingAnswerWait, 20.0);
    phone.tap(phone.find(QStringLiteral("Call_Start")));
    phone.advance(50);
    const QRectF mask = onScreen(phone.find(QStringLiteral("call_profilePictureMask")));
    EXPECT_EQ(mask.size(), QSizeF(540, 540));
    EXPECT_EQ(onScreen(phone.find(QStringLiteral("call_callstateText"))).height(), 90);
    const QRectF first = onScreen(phone.find(QStringLiteral("firstPanel")));
    const QRectF second = onScreen(phone.find(QStringLiteral("secondPanel")));
    EXPECT_EQ(first.height(), 154);
    EXPECT_EQ(second.top() - first.bottom(), 108);
    // Nothing of the call runs into the buttons under it.
    EXPECT_LE(second.bottom() + 108, onScreen(phone.find(QStringLiteral("Call_End"))).top());
    EXPECT_LE(mask.bottom(), first.top());

    // The ended call is today's: its day's label is as large as the names.
    phone.tap(phone.find(QStringLiteral("Call_End")));
    phone.tap(phone.find(QStringLiteral("button_LastCalls")));
    QQuickItem* today = phone.findText(QStringLiteral("Heute"));
    ASSERT_TRUE(today);
    EXPECT_EQ(today->property("font").value<QFont>().pixelSize(), 60);
}

// On every screen shape the in-call buttons keep a gap from the picture above them, and their
// captions stay clear of the ringing call's rings at their largest and of the buttons under
// them; where there is room the rows keep the layout's spacing.
TEST(PhoneScreen, TheInCallButtonsStayClearOfThePictureAndTheRings)
{
    const struct {
        QSize screen;
        double rowSpacing;
    } cases[] = {{{1080, 2400}, 108}, {{720, 1600}, 72}, {{1080, 1920}, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.height());
        PhoneDriver phone({.size = c.screen});
        const double gap = phone.scene().telephone().layout()->pictureGap;
        ASSERT_TRUE(phone.scene().pictures().SetICProfilepicture(
            QStringLiteral(":/images/samples/profile.svg"), QStringLiteral("UP")));
        phone.tapKey(Qt::Key_Space);
        phone.advance(990);
        const QRectF first = onScreen(phone.find(QStringLiteral("firstPanel")));
        const QRectF second = onScreen(phone.find(QStringLiteral("secondPanel")));
        const QRectF upperCaption = onScreen(phone.findText(QStringLiteral("Tastatur")));
        QRectF lowerCaptions = onScreen(phone.findText(QStringLiteral("Hinzufügen")));
        for (const char* caption : {"Video", "Kontakte"})
            lowerCaptions |= onScreen(phone.findText(QString::fromLatin1(caption)));
        if (c.rowSpacing > 0) {
            EXPECT_EQ(second.top() - first.bottom(), c.rowSpacing);
        }
        EXPECT_LE(upperCaption.bottom(), second.top());
        EXPECT_GE(first.top() - onScreen(phone.find(QStringLiteral("call_profilePictureMask"))).bottom(),
                  gap - 0.5);
        for (const char* button : {"Call_Start", "Call_End"}) {
            SCOPED_TRACE(button);
            QQuickItem* ring = childOf(phone.find(QString::fromLatin1(button)), "circle");
            ASSERT_TRUE(ring);
            EXPECT_GT(ring->width(), 1.45 * phone.scene().telephone().layout()->circleSizeX)
                << "near its largest";
            EXPECT_LE(lowerCaptions.bottom(), onScreen(ring).top());
            EXPECT_LE(onScreen(ring).bottom(), c.screen.height());
        }
        phone.tap(phone.find(QStringLiteral("Call_Start")));
        phone.advance(50);
        EXPECT_LE(lowerCaptions.bottom(),
                  onScreen(childOf(phone.find(QStringLiteral("Call_End")), "Plate")).top());
    }
}

namespace {
// What a person sees drawn inside the caller's round picture.
int drawnInPicture(PhoneDriver& phone)
{
    phone.advance(50);
    QQuickItem* mask = phone.find(QStringLiteral("call_profilePictureMask"));
    if (!mask)
        return -1;
    int drawn = 0;
    for (const onscreen::Seen& s : onscreen::seen(phone.window()))
        if (mask->isAncestorOf(s.item) && s.item->flags().testFlag(QQuickItem::ItemHasContents))
            ++drawn;
    return drawn;
}
} // namespace

// A caller without a picture, or whose picture is switched off, leaves the circle empty on every
// call screen; a stored picture shows.
TEST(PhoneScreen, ACallerWithoutAPictureLeavesTheCircleEmpty)
{
    const QString picture = QStringLiteral(":/images/samples/profile.svg");
    {
        SCOPED_TRACE("an incoming caller with the picture switched off");
        PhoneDriver phone;
        ASSERT_TRUE(phone.scene().pictures().SetICProfilepicture(picture, QStringLiteral("UP")));
        phone.scene().main().set(&MainFields::icActiveprofilePicture, false);
        phone.tapKey(Qt::Key_Space);
        EXPECT_EQ(drawnInPicture(phone), 0) << "ringing";
        phone.tap(phone.find(QStringLiteral("Call_Start")));
        EXPECT_EQ(drawnInPicture(phone), 0) << "answered";
    }
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "a number with a picture" : "a number without a picture");
        PhoneDriver phone;
        if (stored) {
            ASSERT_TRUE(phone.scene().pictures().AddProfilePicture(QStringLiteral("0301"), picture, 0));
        }
        openDialPad(phone);
        type(phone, QStringLiteral("0301"));
        phone.tap(phone.find(QStringLiteral("Call_Start")));
        EXPECT_EQ(drawnInPicture(phone) > 0, stored) << "calling";
        phone.advance(2100);
        ASSERT_EQ(stateLine(phone), QStringLiteral("Verbunden"));
        EXPECT_EQ(drawnInPicture(phone) > 0, stored) << "connected";
    }
}

namespace {
// The number line as drawn: its text, or nothing where it lies outside the panel above the keys.
QString numberLineInItsPanel(PhoneDriver& phone)
{
    QQuickItem* line = phone.find(QStringLiteral("Call_NumberText"));
    QQuickItem* panel = phone.find(QStringLiteral("call_infoPanel"));
    if (!line || !panel)
        return {};
    const QRectF drawn = line->mapRectToScene(line->boundingRect());
    return panel->mapRectToScene(panel->boundingRect()).contains(drawn) ? line->property("text").toString()
                                                                        : QString();
}

void callFromTheListTab(PhoneDriver& phone, const QString& tab, const QString& row)
{
    phone.tap(phone.find(tab));
    phone.advance(300);
    QQuickItem* item = phone.find(row);
    ASSERT_TRUE(item) << row.toStdString();
    phone.tap(item->findChild<QQuickItem*>(QStringLiteral("CallButton")));
}
} // namespace

// However a call ended on the dial pad, the next number typed shows where the first one did, and
// is the one dialled.
TEST(PhoneScreen, TheNumberLineShowsWhatIsTypedAfterACall)
{
    const auto end = [](PhoneDriver& p) {
        p.advance(300);
        p.tap(p.find(QStringLiteral("Call_End")));
    };
    const auto dial = [](PhoneDriver& p) { p.tap(p.find(QStringLiteral("Call_Start"))); };
    const struct {
        const char* take;
        std::function<void(PhoneDriver&)> call; // places the call and ends it
    } takes[] = {
        {"cancelled",
         [&](PhoneDriver& p) {
             dial(p);
             end(p);
         }},
        {"hung up",
         [&](PhoneDriver& p) {
             dial(p);
             p.tapKey(Qt::Key_V);
             end(p);
         }},
        {"ended by Space",
         [&](PhoneDriver& p) {
             dial(p);
             p.tapKey(Qt::Key_V);
             p.tapKey(Qt::Key_Space);
         }},
        {"declined",
         [&](PhoneDriver& p) {
             p.tapKey(Qt::Key_Space);
             end(p);
         }},
        {"answered and hung up",
         [&](PhoneDriver& p) {
             p.tapKey(Qt::Key_Space);
             dial(p);
             end(p);
         }},
        {"from a contact",
         [&](PhoneDriver& p) {
             callFromTheListTab(p, QStringLiteral("button_Contacts"), QStringLiteral("Contact_1"));
             end(p);
         }},
        {"from the call list",
         [&](PhoneDriver& p) {
             callFromTheListTab(p, QStringLiteral("button_LastCalls"), QStringLiteral("CallRow:Anna"));
             end(p);
         }},
    };
    for (const QSize size : {QSize(1080, 2400), QSize(720, 1600)}) {
        for (const auto& take : takes) {
            SCOPED_TRACE(take.take);
            SCOPED_TRACE(size.height());
            PhoneDriver phone(PhoneOptions{size});
            phone.scene().main().set(&MainFields::outgoingAnswerWait, 11.0);
            ContactBook& book = phone.scene().contactBook();
            book.AddContact(QStringLiteral("Anna"), QStringLiteral("0171 3920011"), false);
            book.DestroyContactBook();
            book.CreateContactBook(QStringLiteral("silent"));
            phone.scene().lastCalls().GenerateCallListFromOne(
                1, QStringLiteral("Eingehend"), QStringLiteral("Anna"), QStringLiteral("0171 3920011"), 0);
            phone.scene().lastCalls().UpdateLastCalls();
            openDialPad(phone);
            type(phone, QStringLiteral("5"));
            ASSERT_EQ(numberLineInItsPanel(phone), QStringLiteral("5"));

            take.call(phone);
            phone.advance(300);
            EXPECT_FALSE(phone.scene().main().phone_activeCall);
            ASSERT_TRUE(phone.find(QStringLiteral("Button_7")));
            type(phone, QStringLiteral("7"));
            EXPECT_EQ(numberLineInItsPanel(phone), QStringLiteral("7"));
            phone.tap(phone.find(QStringLiteral("Call_Start")));
            EXPECT_EQ(numberLine(phone), QStringLiteral("7"));
            EXPECT_EQ(stateLine(phone), QStringLiteral("Ausgehender Anruf"));
        }
    }
}
