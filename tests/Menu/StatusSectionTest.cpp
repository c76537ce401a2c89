/*
 * Drives the menu's Status section with simulated touches and compares what it draws with the
 * fields of MAIN that its controls write. Each test makes its own PhoneDriver and so does not
 * build on changes another test made in MAIN. The usual path is to open the section, touch a
 * control, let time pass with advance(), and then read the result. Where the effect outside the
 * menu counts, the test goes back, saves and reads the status bar. The wheel tests share one
 * measure: a slot is a third of the wheel's height, and the chosen number lies in the middle one.
 */
#include "tests/Menu/MenuTouches.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Menu/MainMenu.h"
#include "Scripts/Shell/STBar.h"

#include <gtest/gtest.h>

using namespace testing_support;
using namespace menu_touches;

namespace {
// A text drawn on the item, in view or not.
const QQuickItem* drawnText(const QQuickItem* item, const QString& text)
{
    // A null item gives an empty list and so ends in nullptr, which lets callers pass on the
    // result of a failed search.
    for (const QQuickItem* under : item ? item->childItems() : QList<QQuickItem*>()) {
        // An item without a text property reads as an empty string here, so the text looked for
        // must not be empty.
        if (under->property("text").toString() == text)
            return under;
        if (const QQuickItem* found = drawnText(under, text))
            return found;
    }
    return nullptr;
}
} // namespace

TEST(StatusSection, ANewProfileShowsItsDefaults)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_status");
    for (const char* text : {"10", "15", "Große Uhr auf Homescreen", "100%", "4/4"})
        EXPECT_NE(phone.findText(QString::fromUtf8(text)), nullptr) << text;
    // Closed sections show their title only.
    EXPECT_EQ(phone.find(QStringLiteral("menu_inputField_date")), nullptr);
    EXPECT_NE(reach(phone, QStringLiteral("menu_panel_toggle_company")), nullptr);
    EXPECT_EQ(phone.find(QStringLiteral("menu_slider_msg")), nullptr);
}

TEST(StatusSection, TheClockSwitchTakesTheBigClockWithIt)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_status");
    MAIN& main = phone.scene().main();
    // The switches of all cards carry the name menu_toggle, so the card is found first and the
    // switch within it.
    ASSERT_TRUE(phone.tap(child(phone.find(QStringLiteral("menu_panel_toggle_time")), "menu_toggle")));
    phone.advance(300);
    EXPECT_FALSE(main.timeToggle);
    EXPECT_FALSE(main.bigClockToggle);
    EXPECT_EQ(phone.find(QStringLiteral("menu_time")), nullptr);
    ASSERT_TRUE(phone.tap(child(phone.find(QStringLiteral("menu_panel_toggle_time")), "menu_toggle")));
    phone.advance(300);
    EXPECT_TRUE(main.timeToggle);
    // The link runs one way: switching the clock off clears both fields, switching it on again
    // sets only its own.
    EXPECT_FALSE(main.bigClockToggle) << "the big clock stays off";
    EXPECT_TRUE(touch(phone, "menu_toggle_bigClock"));
    EXPECT_TRUE(main.bigClockToggle);
}

TEST(StatusSection, ABadgeSwitchedOnCountsOneAndItsSliderCountsOn)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_status");
    MAIN& main = phone.scene().main();
    ASSERT_TRUE(phone.tap(child(reach(phone, QStringLiteral("menu_panel_toggle_msg")), "menu_toggle")));
    phone.advance(300);
    EXPECT_TRUE(main.inboxMessageToggle);
    // Switching on lifts the count from 0 to 1, so that a badge just switched on has something to
    // count.
    EXPECT_EQ(main.inboxMessageValue, 1);
    EXPECT_NE(phone.findText(QStringLiteral("Neue Nachrichten: 1")), nullptr);
    slide(phone, "menu_slider_msg", 1.0);
    EXPECT_EQ(main.inboxMessageValue, 20);
    EXPECT_NE(phone.findText(QStringLiteral("Neue Nachrichten: 20")), nullptr);
    ASSERT_TRUE(phone.tap(child(reach(phone, QStringLiteral("menu_panel_toggle_msg")), "menu_toggle")));
    phone.advance(300);
    // Switching off also clears the count: the 20 set by the slider is not kept for the next time.
    EXPECT_EQ(main.inboxMessageValue, 0);

    // This value starts at 4/4, so a slide by minus one half takes it to 4 - 2 = 2.
    slide(phone, "menu_slider_funk", -0.5);
    EXPECT_EQ(main.funkValue, 2);
    EXPECT_NE(phone.findText(QStringLiteral("2/4")), nullptr);
}

// Opening the section again, as after another profile was loaded, shows each stored value and
// changes none of them.
TEST(StatusSection, ARefreshShowsTheStoredValuesAndChangesNone)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    main.inboxCallToggle = true;
    main.inboxCallValue = 7;
    // A profile may hold a badge switched on at no count: it reads as stored.
    main.inboxMessageToggle = true;
    main.inboxMessageValue = 0;
    main.timeToggle = false;
    // No touch leads to this pair, since switching the clock off clears the big clock too. If
    // opening the section ran the switch's own action, this field would turn false; in the same
    // way the message count of 0 above would become 1.
    main.bigClockToggle = true;
    main.notify();
    // Saved as well as set, so that the profile in the store and the fields in memory agree before
    // the section opens.
    ASSERT_TRUE(phone.scene().store().SaveProfile());
    openSection(phone, "main_btn_status");
    // Leaving and entering again fills the controls a second time, now over the values they
    // already show.
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ZURÜCK"))));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_status"))));
    phone.advance(300);
    EXPECT_EQ(main.inboxCallValue, 7);
    EXPECT_TRUE(main.bigClockToggle);
    EXPECT_NE(reach(phone, QStringLiteral("menu_slider_calls")), nullptr);
    EXPECT_NE(phone.findText(QStringLiteral("Verpasste Anrufe: 7")), nullptr);
    EXPECT_EQ(main.inboxMessageValue, 0);
    EXPECT_NE(reach(phone, QStringLiteral("menu_slider_msg")), nullptr);
    EXPECT_NE(phone.findText(QStringLiteral("Neue Nachrichten: 0")), nullptr);
}

TEST(StatusSection, TheWheelsWriteTheTimeTheyRestOn)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_status");
    MAIN& main = phone.scene().main();
    QQuickItem* minutes = phone.find(QStringLiteral("ScrollView_minutes"));
    ASSERT_NE(minutes, nullptr);
    const double slot = minutes->height() / 3;
    // Up by two slots and a little: the wheel glides on and comes to rest on a slot.
    phone.drag(minutes, QPointF(0, -slot * 2.2), 40);
    phone.advance(1500);
    const int shown = minutes->property("current").toInt();
    // From the default 15, a drag of 2.2 slots passes 17. The glide may carry the wheel further,
    // so 17 is only the lower bound and the checks below use the number it really stopped on.
    EXPECT_GE(shown, 17);
    // contentY is the upper edge of the view and the chosen slot lies one below it, hence the
    // added slot: with 17 chosen the edge is at 16 slots and the offset is 17. originY is taken
    // off because the content of a Flickable need not begin at 0.
    const double offset =
        minutes->property("contentY").toDouble() - minutes->property("originY").toDouble() + slot;
    EXPECT_NEAR(offset, shown * slot, 0.01) << "at rest exactly on its slot";
    EXPECT_EQ(main.timeMinute, shown);
    EXPECT_EQ(main.timeHour, 10) << "the hour is written with the minute";

    // The phone shows it once the menu is left.
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ZURÜCK"))));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_save"))));
    phone.advance(300);
    // The number needs no leading zero here, since it is at least 17.
    EXPECT_EQ(phone.scene().statusBar().clockText, QStringLiteral("10:%1").arg(shown));
    phone.restart();
    // MAIN is asked for again through the scene, not read through the reference taken before the
    // restart.
    EXPECT_EQ(phone.scene().main().timeMinute, shown);
}

// Let go between two slots, a wheel covers in each frame ten times the frame's length in seconds
// of its way left, a sixth at sixty frames a second, and comes to rest exactly on the nearer slot.
TEST(StatusSection, AWheelGlidesOntoItsSlotByAPartOfTheWayEachFrame)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_status");
    QQuickItem* hours = phone.find(QStringLiteral("ScrollView_hours"));
    ASSERT_NE(hours, nullptr);
    const double slot = hours->height() / 3;
    const auto offset = [&] {
        return hours->property("contentY").toDouble() - hours->property("originY").toDouble() + slot;
    };
    // Slowly, so that it does not fly on: about a third of a slot past the drag threshold.
    phone.drag(hours, QPointF(0, -slot * 0.6), 60);
    // current already names the slot the wheel is heading for while it is still between two.
    const int target = hours->property("current").toInt();
    // Signed: a wheel a third of a slot past its number has about -slot / 3 left. The division
    // below cancels the sign, and the assertion before it keeps the divisor away from zero.
    const double left = target * slot - offset();
    ASSERT_GT(std::abs(left), slot / 8) << "let go between two slots";
    phone.advance(ManualClock::frameMs);
    // The share still left after one frame: a frame of 16 ms covers 0.16 of the way and leaves
    // 0.84.
    EXPECT_NEAR((target * slot - offset()) / left, 1 - ManualClock::frameMs / 1000.0 * 10, 0.02);
    phone.advance(150);
    EXPECT_GT(std::abs(target * slot - offset()), 0.1) << "still on its way";
    phone.advance(1000);
    // Compared without tolerance: covering only a part of the rest each frame would come ever
    // closer without arriving, so the last bit has to be set to the slot itself.
    EXPECT_EQ(offset(), target * slot) << "at rest exactly on its slot";
    EXPECT_EQ(phone.scene().main().timeHour, target);
}

// The chosen number lies in the middle of its wheel at every screen size, also far down the wheel,
// where slots of a fractional height add up.
TEST(StatusSection, TheChosenNumbersSitOnTheMiddleBandAtEverySize)
{
    for (const QSize size : {QSize(1080, 2400), QSize(720, 1520), QSize(720, 1600), QSize(1080, 1920)}) {
        PhoneDriver phone({.size = size});
        MAIN& main = phone.scene().main();
        // Numbers near the end of each wheel make small errors visible: a slot wrong by a tenth of
        // a pixel puts 58 off by 5.8 pixels.
        main.timeHour = 23;
        main.timeMinute = 58;
        main.notify();
        ASSERT_TRUE(phone.scene().store().SaveProfile());
        openSection(phone, "main_btn_status");
        // Gives the distance in scene pixels from the wheel's middle to the label's middle. The
        // search stays inside one wheel because 23 is both an hour and a minute. A missing wheel
        // or label is reported, and the huge result fails the caller's check too.
        const auto shownAt = [&](const char* wheel, const QString& text) {
            QQuickItem* column = phone.find(QString::fromLatin1(wheel));
            const double middle = column ? column->mapToScene(QPointF(0, column->height() / 2)).y() : 0;
            if (const QQuickItem* label = drawnText(column, text))
                return label->mapToScene(QPointF(0, label->height() / 2)).y() - middle;
            ADD_FAILURE() << text.toStdString() << " not on " << wheel;
            return 1e9;
        };
        const std::string at = std::to_string(size.width()) + "x" + std::to_string(size.height());
        EXPECT_NEAR(shownAt("ScrollView_hours", QStringLiteral("23")), 0, 0.01) << at;
        EXPECT_NEAR(shownAt("ScrollView_minutes", QStringLiteral("58")), 0, 0.01) << at;
    }
}

// However quickly it is moved, in a single move or flung, a wheel comes to rest on a slot, and
// the time is the value it rests on.
TEST(StatusSection, AQuickDragOrAFlickEndsOnASlot)
{
    PhoneDriver phone({.size = QSize(1080, 2400)});
    openSection(phone, "main_btn_status");
    MAIN& main = phone.scene().main();
    QQuickItem* minutes = phone.find(QStringLiteral("ScrollView_minutes"));
    ASSERT_NE(minutes, nullptr);
    const double slot = minutes->height() / 3;
    struct Move {
        double by; // in slots
        int steps;
    } moves[] = {{1.3, 1}, {-2.4, 1}, {-4.6, 1}, {3.7, 2}, {-6.2, 2}, {2.5, 3}};
    // The moves run on one phone, each from where the last came to rest. A positive one pulls the
    // wheel down, towards lower numbers.
    for (const Move& move : moves) {
        phone.drag(minutes, QPointF(0, move.by * slot), move.steps);
        phone.advance(2000);
        const double offset =
            minutes->property("contentY").toDouble() - minutes->property("originY").toDouble() + slot;
        const int shown = minutes->property("current").toInt();
        EXPECT_NEAR(offset, shown * slot, 1e-9) << move.by << " slots in " << move.steps;
        EXPECT_EQ(main.timeMinute, shown) << move.by << " slots in " << move.steps;
    }
}

TEST(StatusSection, TypedTextsReachThePhoneAndTriggerNoOperatorKey)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_status");
    MAIN& main = phone.scene().main();
    // The card has to be switched on first, as its text field shows only then.
    ASSERT_TRUE(phone.tap(child(reach(phone, QStringLiteral("menu_panel_toggle_company")), "menu_toggle")));
    phone.advance(300);
    ASSERT_TRUE(phone.tap(child(reach(phone, QStringLiteral("menu_inputField_company")), "inputField")));
    typeText(phone, QStringLiteral("GLAB"));
    EXPECT_EQ(main.statusString, QStringLiteral("GLAB"));
    EXPECT_FALSE(main.gsOn) << "G typed in a field is no operator key";
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ZURÜCK"))));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_save"))));
    phone.advance(300);
    EXPECT_EQ(phone.scene().statusBar().extraText, QStringLiteral("GLAB"));
    // The same key outside the menu does switch gsOn, which shows that the check made while typing
    // could have failed.
    phone.tapKey(Qt::Key_G);
    EXPECT_TRUE(phone.scene().main().gsOn) << "the keys work again after the menu";
}

TEST(StatusSection, ALongTextShowsItsBeginningOnceTheKeyboardHasLetGo)
{
    PhoneDriver phone;
    openMenu(phone);
    MAIN& main = phone.scene().main();
    main.set(&MainFields::statusStringToggle, true);
    main.set(&MainFields::statusString, QStringLiteral("Telekommunikation Nordwest Mobilfunk"));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_status"))));
    phone.advance(300);
    QQuickItem* input = child(reach(phone, QStringLiteral("menu_inputField_company")), "inputField");
    ASSERT_NE(input, nullptr);
    // Gives the left edge of the first letter in the field's own coordinates; below 0 it has
    // scrolled out of view. The method is invoked by name because the C++ class of a QML text
    // input is not public API.
    auto firstLetterAt = [input] {
        QRectF at;
        QMetaObject::invokeMethod(input, "positionToRectangle", Q_RETURN_ARG(QRectF, at), Q_ARG(int, 0));
        return at.x();
    };
    EXPECT_GE(firstLetterAt(), 0) << "the beginning shows";
    ASSERT_TRUE(phone.tap(input));
    phone.advance(50);
    EXPECT_LT(firstLetterAt(), 0) << "while typing, the end with the caret shows";
    // Return ends the typing, and the field goes back to its beginning.
    QTest::keyClick(&phone.window(), Qt::Key_Return);
    phone.advance(50);
    EXPECT_GE(firstLetterAt(), 0);
}
