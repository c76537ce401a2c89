// The operator's keys and the actor's touches on the shell: lock, black, green, empty battery,
// alarm, brightness and home, alone and over one another, on real key and pointer events.

#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Home/HomeScreen.h"
#include "Scripts/Shell/BackgroundHandler.h"
#include "Scripts/Shell/GreenScreen.h"
#include "Scripts/Shell/LockScreen.h"
#include "Scripts/Shell/Navigation.h"
#include "Scripts/Shell/STBar.h"
#include "platform/Screen.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {
// The distance runs from the knob's middle, where it is now, to the right end of the track, both
// in scene coordinates. So it fits each window size and also works when an earlier drag left the
// knob part of the way along. A failed ASSERT_TRUE leaves only this helper, and the calling test
// goes on.
void slideToTheEnd(PhoneDriver& phone)
{
    QQuickItem* knob = phone.find(QStringLiteral("UnlockKnob"));
    QQuickItem* track = phone.find(QStringLiteral("UnlockSlider"));
    ASSERT_TRUE(knob && track);
    const qreal knobMiddle = knob->mapToScene(QPointF(knob->width() / 2, 0)).x();
    const qreal trackEnd = track->mapToScene(QPointF(track->width(), 0)).x();
    phone.drag(knob, QPointF(trackEnd - knobMiddle, 0), 12);
}

// Taps one key per digit and looks it up afresh each time. There is no confirming key: the pad
// judges the entry at the fourth digit, so "586" stays pending and a following "0" completes it.
void typePin(PhoneDriver& phone, const char* digits)
{
    for (const char* d = digits; *d; ++d)
        phone.tap(phone.find(QStringLiteral("PinKey") + QLatin1Char(*d)));
}

// Both items are needed. The lock screen hides the grid but can keep the clock, so the clock alone
// would not tell home from locked.
bool homeShown(PhoneDriver& phone)
{
    return phone.find(QStringLiteral("ABPhone")) && phone.find(QStringLiteral("ClockText"));
}
} // namespace

TEST(ShellKeys, PhoneStartsOnTheHomeScreen)
{
    PhoneDriver phone;
    EXPECT_TRUE(homeShown(phone));
    for (const char* label : {"Telefon", "Kontakte", "Nachrichten", "Einstellungen", "10:15"})
        EXPECT_TRUE(phone.findText(QString::fromUtf8(label))) << label;
    EXPECT_TRUE(phone.find(QStringLiteral("NavHome")));
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("HomeScreen"));
}

TEST(ShellKeys, SlideUnlocksWithoutPin)
{
    PhoneDriver phone;
    phone.tapKey(Qt::Key_L);
    EXPECT_TRUE(phone.scene().main().lockscreenIsOn);
    EXPECT_TRUE(phone.findText(QStringLiteral("Slide to Unlock")));
    EXPECT_FALSE(phone.find(QStringLiteral("ABPhone"))) << "the lock screen hides the grid";
    EXPECT_TRUE(phone.find(QStringLiteral("ClockText"))) << "but not the clock";
    EXPECT_FALSE(phone.find(QStringLiteral("NavHome")));

    // Let go short of the end: the slide stays where it was let go.
    QQuickItem* knob = phone.find(QStringLiteral("UnlockKnob"));
    ASSERT_TRUE(knob);
    // One knob's width is well short of the end, so the phone must stay locked with the slider at
    // a value above 0.
    phone.drag(knob, QPointF(knob->width(), 0), 6);
    EXPECT_TRUE(phone.scene().lockScreen().isOn());
    EXPECT_GT(phone.scene().lockScreen().unlocksliderValue(), 0);

    // The knob starts from where the short drag left it, not from the start of the track.
    slideToTheEnd(phone);
    EXPECT_FALSE(phone.scene().main().lockscreenIsOn);
    EXPECT_TRUE(homeShown(phone));
}

// The slide control is a tenth of the screen height high, and so is its round knob, at every
// size; it stands in the middle under its caption, and its end still unlocks.
TEST(ShellKeys, TheSlideControlIsATenthOfTheScreenHigh)
{
    // The first and last sizes share their width but not their height, so a control sized by the
    // width would fail one of them. The expected heights are 240, 160 and 192 pixels.
    for (const QSize size : {QSize(1080, 2400), QSize(720, 1600), QSize(1080, 1920)}) {
        PhoneDriver phone({.size = size});
        phone.tapKey(Qt::Key_L);
        QQuickItem* knob = phone.find(QStringLiteral("UnlockKnob"));
        QQuickItem* track = phone.find(QStringLiteral("UnlockSlider"));
        ASSERT_TRUE(knob && track) << size.height();
        EXPECT_EQ(track->height(), size.height() / 10) << size.height();
        EXPECT_EQ(knob->size(), QSizeF(size.height() / 10, size.height() / 10)) << size.height();
        const qreal left = track->mapToScene(QPointF(0, 0)).x();
        EXPECT_NEAR(left + track->width() / 2, size.width() / 2, 0.5) << size.height();
        EXPECT_EQ(knob->mapToScene(QPointF(0, 0)).x(), left) << "the knob starts at the track's start";
        const QQuickItem* caption = phone.findText(QStringLiteral("Slide to Unlock"));
        ASSERT_TRUE(caption);
        // For a height of 2400 the track must start at least 2400 / 30 + 5 = 85 pixels below the
        // caption's lower edge; for 1600 the integer division gives 53 + 5 = 58.
        EXPECT_GE(track->mapToScene(QPointF(0, 0)).y(),
                  caption->mapToScene(QPointF(0, caption->height())).y() + size.height() / 30 + 5)
            << "a line's space and 5 pixels below the caption";
        slideToTheEnd(phone);
        EXPECT_FALSE(phone.scene().main().lockscreenIsOn) << size.height();
    }
}

// The end of the track ends the slide stage while the finger is still on the knob.
TEST(ShellKeys, TheSlideEndsAtTheEndOfTheTrackBeforeTheFingerLifts)
{
    // With 0 the slide unlocks the phone, with 1 it leads on to the PIN pad. Both must happen at
    // the end of the track, not at the release.
    for (int lockValue : {0, 1}) {
        PhoneDriver phone;
        phone.scene().main().set(&MainFields::lockscreenValue, lockValue);
        phone.tapKey(Qt::Key_L);
        QQuickItem* knob = phone.find(QStringLiteral("UnlockKnob"));
        QQuickItem* track = phone.find(QStringLiteral("UnlockSlider"));
        ASSERT_TRUE(knob && track);
        const QPointF from = knob->mapToScene(QPointF(knob->width() / 2, knob->height() / 2));
        const QPointF to(track->mapToScene(QPointF(track->width(), 0)).x(), from.y());
        // The drag is sent by hand instead of through slideToTheEnd, so that the checks can run
        // between the last move and the release.
        QTest::mousePress(&phone.window(), Qt::LeftButton, {}, from.toPoint());
        // The moves divide the way into twelfths, and the last one, 12 / 12, lands exactly on the
        // end of the track. The clock goes on by a frame before each move, so the last move needs
        // the extra frame after the loop to take effect.
        for (int i = 1; i <= 12; ++i) {
            phone.advance(16);
            QTest::mouseMove(&phone.window(), (from + (to - from) * i / 12).toPoint(), 16);
        }
        phone.advance(16);
        if (lockValue == 0) {
            EXPECT_FALSE(phone.scene().main().lockscreenIsOn) << "unlocked with the finger down";
            EXPECT_TRUE(homeShown(phone));
        } else {
            EXPECT_TRUE(phone.findText(QStringLiteral("Pin Eingeben:"))) << "the pad with the finger down";
            EXPECT_FALSE(phone.findText(QStringLiteral("Slide to Unlock")));
        }
        // The finger lifts where the knob was, though the slide stage is already gone. This late
        // release must neither lock the phone again nor disturb the PIN entry that follows.
        QTest::mouseRelease(&phone.window(), Qt::LeftButton, {}, to.toPoint(), 16);
        phone.advance(16);
        if (lockValue == 1)
            typePin(phone, "5860");
        // An assertion rather than an expectation: the L below is meant to lock an unlocked phone,
        // and on a locked one it would move on to the PIN stage.
        ASSERT_FALSE(phone.scene().main().lockscreenIsOn) << lockValue;

        // The next locking starts with the knob at the start of the track.
        phone.tapKey(Qt::Key_L);
        EXPECT_EQ(phone.scene().lockScreen().unlocksliderValue(), 0) << lockValue;
        // Both items are looked up again, because the pointers from the first locking may belong
        // to a slide stage that no longer exists.
        knob = phone.find(QStringLiteral("UnlockKnob"));
        track = phone.find(QStringLiteral("UnlockSlider"));
        ASSERT_TRUE(knob && track);
        // The value of 0 above is the state; this checks that the drawn knob follows it. Its left
        // edge must lie within the first quarter of the track.
        EXPECT_LT(knob->mapToScene(QPointF(0, 0)).x() - track->mapToScene(QPointF(0, 0)).x(),
                  track->width() / 4)
            << lockValue;
    }
}

TEST(ShellKeys, PinLockRefusesAWrongPinAndTakesTheRightOne)
{
    PhoneDriver phone;
    phone.scene().main().set(&MainFields::lockscreenValue, 1);
    phone.tapKey(Qt::Key_L);
    slideToTheEnd(phone);
    EXPECT_TRUE(phone.findText(QStringLiteral("Pin Eingeben:")));
    // The fourth wrong digit brings the complaint and empties the entry, so the next digits start
    // a new PIN without anything being deleted by hand.
    typePin(phone, "1234");
    EXPECT_TRUE(phone.findText(QStringLiteral("Falsches Passwort! Pin Eingeben:")));
    EXPECT_TRUE(phone.scene().lockScreen().pinString().isEmpty());
    // Three of four digits: the entry is kept masked, one star for each digit, and nothing is
    // judged yet.
    typePin(phone, "586");
    EXPECT_EQ(phone.scene().lockScreen().pinString(), QStringLiteral("***"));
    typePin(phone, "0");
    EXPECT_FALSE(phone.scene().main().lockscreenIsOn);
    EXPECT_TRUE(homeShown(phone));

    // The next lock starts without the complaint.
    phone.tapKey(Qt::Key_L);
    phone.tapKey(Qt::Key_L); // a second L goes straight to the pad
    EXPECT_TRUE(phone.findText(QStringLiteral("Pin Eingeben:")));
    EXPECT_FALSE(phone.findText(QStringLiteral("Falsches Passwort! Pin Eingeben:")));
    phone.tapKey(Qt::Key_Q); // home unlocks
    EXPECT_FALSE(phone.scene().lockScreen().isOn());
    EXPECT_TRUE(homeShown(phone));

    // An entry left unfinished by Q, with a complaint, is gone at the next lock.
    phone.tapKey(Qt::Key_L);
    phone.tapKey(Qt::Key_L);
    // 1111 is a full wrong entry and leaves the complaint; 58 is then the start of a second one.
    // So both kinds of leftover are present when Q unlocks, and the next lock must show neither.
    typePin(phone, "1111");
    typePin(phone, "58");
    phone.tapKey(Qt::Key_Q);
    phone.tapKey(Qt::Key_L);
    phone.tapKey(Qt::Key_L);
    EXPECT_TRUE(phone.scene().lockScreen().pinString().isEmpty());
    EXPECT_TRUE(phone.findText(QStringLiteral("Pin Eingeben:")));
    // If the 58 had survived, these digits would be judged as 5858 and refused.
    typePin(phone, "5860");
    EXPECT_FALSE(phone.scene().main().lockscreenIsOn);
}

// The second L puts the lock in its PIN stage before the black screen covers it. A lock that was
// simply opened anew after the black screen would show the slide instead.
TEST(ShellKeys, BlackScreenBlanksAndBringsBackTheLockInItsStage)
{
    PhoneDriver phone;
    phone.scene().main().set(&MainFields::lockscreenValue, 1);
    phone.tapKey(Qt::Key_L);
    phone.tapKey(Qt::Key_L);
    phone.tapKey(Qt::Key_B);
    EXPECT_TRUE(phone.scene().main().blackscreenIsOn);
    EXPECT_DOUBLE_EQ(phone.scene().backgroundHandler().brightness(), 0.0);
    EXPECT_FALSE(phone.findText(QStringLiteral("Pin Eingeben:")));
    EXPECT_FALSE(phone.find(QStringLiteral("ClockLabel")));
    const QImage shot = phone.grab();
    // Looks at the drawn pixel as well as the value, because brightness 0 alone does not make the
    // picture black: the brightness panel can still be read at 0.
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(Qt::black));

    phone.tapKey(Qt::Key_B);
    EXPECT_DOUBLE_EQ(phone.scene().backgroundHandler().brightness(), 1.0);
    EXPECT_TRUE(phone.findText(QStringLiteral("Pin Eingeben:"))) << "the PIN stage, not the slide";
}

TEST(ShellKeys, BlankOverBlankRestoresTheBrightnessFromBefore)
{
    PhoneDriver phone;
    // 0.6 is neither full nor blank, so a restore that falls back to a fixed value would be
    // noticed.
    phone.scene().backgroundHandler().setBrightness(0.6);
    // The empty battery and then the black screen over it.
    phone.tapKey(Qt::Key_D);
    // The covers are opened and closed in nested order. A second blank that saved the brightness
    // of the moment would save the blanked value and give that back at the end instead of 0.6.
    phone.tapKey(Qt::Key_B);
    phone.tapKey(Qt::Key_B);
    phone.tapKey(Qt::Key_D);
    EXPECT_DOUBLE_EQ(phone.scene().backgroundHandler().brightness(), 0.6);
    // The black screen shown twice over (as the proximity sensor does during B).
    phone.tapKey(Qt::Key_B);
    // Shown by a direct call, because another press of B would close the black screen instead of
    // showing it a second time. One B must then undo both showings.
    phone.scene().main().ShowMenu(QStringLiteral("Blackscreen"), true);
    phone.tapKey(Qt::Key_B);
    EXPECT_DOUBLE_EQ(phone.scene().backgroundHandler().brightness(), 0.6);
    EXPECT_TRUE(homeShown(phone));
}

TEST(ShellKeys, GreenScreenStepsThroughItsColoursAndRecordsHome)
{
    PhoneDriver phone;
    GreenScreen& green = phone.scene().greenScreen();
    phone.tapKey(Qt::Key_G);
    ASSERT_TRUE(phone.find(QStringLiteral("GSCanvas")));
    EXPECT_EQ(green.color(), GreenScreen::GSPanelColors().first());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(phone.find(QStringLiteral("Mark %1").arg(i)));
    EXPECT_FALSE(phone.find(QStringLiteral("ABPhone")));
    EXPECT_FALSE(phone.find(QStringLiteral("ClockLabel")));

    phone.tapKey(Qt::Key_1); // already the first colour
    EXPECT_EQ(green.panelColorValue(), 0);
    // The index has to stop at the last colour and not run round to 0. The single step back that
    // follows lands on the last but one, so presses beyond the end are not saved up either.
    for (int i = 0; i < 20; ++i)
        phone.tapKey(Qt::Key_2);
    EXPECT_EQ(green.panelColorValue(), GreenScreen::GSPanelColors().size() - 1);
    phone.tapKey(Qt::Key_1);
    EXPECT_EQ(green.panelColorValue(), GreenScreen::GSPanelColors().size() - 2);

    // The count is taken with the green screen up, so the difference of 1 belongs to the G that
    // closes it.
    const int changes = phone.scene().navigation().lastNumber();
    phone.tapKey(Qt::Key_G);
    EXPECT_FALSE(phone.find(QStringLiteral("GSCanvas")));
    EXPECT_TRUE(homeShown(phone));
    EXPECT_EQ(phone.scene().navigation().lastNumber(), changes + 1) << "home is recorded";
    // Opening the green screen again keeps the colour chosen before, unlike the first opening,
    // which starts at the first colour.
    phone.tapKey(Qt::Key_G);
    EXPECT_EQ(green.panelColorValue(), GreenScreen::GSPanelColors().size() - 2) << "the colour is kept";
}

TEST(ShellKeys, AlarmEndsWithEitherButton)
{
    PhoneDriver phone;
    // The second round raises the alarm again after a button has ended it, so the first button
    // must leave nothing behind that keeps A from working.
    for (const char* button : {"StopButton", "SnoozeButton"}) {
        phone.tapKey(Qt::Key_A);
        ASSERT_TRUE(phone.findText(QStringLiteral("Alarm")));
        EXPECT_FALSE(phone.find(QStringLiteral("ABPhone")));
        phone.tap(phone.find(QString::fromLatin1(button)));
        EXPECT_FALSE(phone.findText(QStringLiteral("Alarm"))) << button;
        EXPECT_TRUE(homeShown(phone));
    }
    // A over the black screen ends the black screen first.
    phone.tapKey(Qt::Key_B);
    // One press does two things here: it lifts the black screen and raises the alarm. The A after
    // it leads home and not back to black, so the black screen is ended and not merely covered.
    phone.tapKey(Qt::Key_A);
    EXPECT_FALSE(phone.scene().main().blackscreenIsOn);
    EXPECT_TRUE(phone.findText(QStringLiteral("Beenden")));
    phone.tapKey(Qt::Key_A);
    EXPECT_TRUE(homeShown(phone));
}

TEST(ShellKeys, EmptyBatteryTogglesAndGivesTheBrightnessBack)
{
    PhoneDriver phone;
    phone.tapKey(Qt::Key_D);
    EXPECT_TRUE(phone.find(QStringLiteral("DBImage")));
    EXPECT_FALSE(phone.find(QStringLiteral("NavHome")));
    // The same key closes the screen again. The brightness has to come back to the 1.0 the phone
    // started with, not stay at the level of the blank.
    phone.tapKey(Qt::Key_D);
    EXPECT_FALSE(phone.find(QStringLiteral("DBImage")));
    EXPECT_DOUBLE_EQ(phone.scene().backgroundHandler().brightness(), 1.0);
    EXPECT_TRUE(homeShown(phone));
}

TEST(ShellKeys, HeldDigitsMoveTheBrightnessOnlyWithThePanel)
{
    PhoneDriver phone;
    // Without the panel a held digit must change nothing, even though the same hold lowers the
    // brightness a few lines on.
    phone.holdKey(Qt::Key_1, 500);
    EXPECT_DOUBLE_EQ(phone.scene().backgroundHandler().brightness(), 1.0);

    phone.tapKey(Qt::Key_H);
    ASSERT_TRUE(phone.find(QStringLiteral("hSlider")));
    phone.holdKey(Qt::Key_1, 500);
    const double lowered = phone.scene().backgroundHandler().brightness();
    // Half a second takes between 0.25 and 0.4 off the full brightness. The range leaves room for
    // the number of steps that fit into the hold.
    EXPECT_LT(lowered, 0.75);
    EXPECT_GT(lowered, 0.6);
    // At that rate five seconds would take off at least 2.5, far more than is left, so the value
    // must stop at exactly 0. The hold of 2 tests the upper end at 1 in the same way.
    phone.holdKey(Qt::Key_1, 5000);
    EXPECT_DOUBLE_EQ(phone.scene().backgroundHandler().brightness(), 0.0);
    EXPECT_TRUE(phone.find(QStringLiteral("hSlider"))) << "readable at brightness 0";
    phone.holdKey(Qt::Key_2, 5000);
    EXPECT_DOUBLE_EQ(phone.scene().backgroundHandler().brightness(), 1.0);
    phone.tapKey(Qt::Key_H);
    EXPECT_FALSE(phone.find(QStringLiteral("hSlider")));
}

// The keys are off in the menu, so a panel left up would cover its popups for good.
TEST(ShellKeys, TheBrightnessPanelGivesWayToTheMenuAndComesBackAfterIt)
{
    PhoneDriver phone;
    phone.tapKey(Qt::Key_H);
    QQuickItem* slider = phone.find(QStringLiteral("hSlider"));
    ASSERT_TRUE(slider);
    EXPECT_TRUE(slider->isVisible());
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ABSettings"))));
    phone.advance(300);
    ASSERT_TRUE(phone.scene().main().MainMenuCanvas);
    // This is the pointer from before the menu was opened. The panel is only made invisible, so
    // its item must outlive the menu's opening for this check to work.
    EXPECT_FALSE(slider->isVisible());
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_save"))));
    phone.advance(300);
    ASSERT_FALSE(phone.scene().main().MainMenuCanvas);
    // Looked up again after the menu has closed, so the check does not depend on the panel still
    // being the same item.
    ASSERT_TRUE(phone.find(QStringLiteral("hSlider")));
    EXPECT_TRUE(phone.find(QStringLiteral("hSlider"))->isVisible());
}

TEST(ShellKeys, ADeviceThatDimsItsWindowLeavesTheViewsUndimmedButTheBlackScreenBlack)
{
    // The handler's answer tells the phone whether the window dims itself. With false the phone
    // draws its own dimmer over the views, with true it must not, or the picture would be darkened
    // twice.
    for (bool deviceDims : {false, true}) {
        PhoneDriver phone;
        QList<double> toWindow;
        phone.scene().screen().setWindowBrightness([&](double value) {
            toWindow << value;
            return deviceDims;
        });
        // The operator lowers the brightness on the panel with 1 held.
        phone.tapKey(Qt::Key_H);
        phone.holdKey(Qt::Key_1, 500);
        // Closes the panel again, so that the dimmer and the black screen are checked without it.
        phone.tapKey(Qt::Key_H);
        const double set = phone.scene().backgroundHandler().brightness();
        ASSERT_LT(set, 0.75);
        ASSERT_FALSE(toWindow.isEmpty());
        EXPECT_DOUBLE_EQ(toWindow.last(), set) << "the window takes the brightness as it is set";
        QQuickItem* dimmer = phone.find(QStringLiteral("Dimmer"));
        EXPECT_EQ(dimmer != nullptr, !deviceDims) << deviceDims;
        if (dimmer) {
            // A brightness of 0.7 would give an opacity of 0.7 * 0.3 = 0.21. Even at 0 the formula
            // reaches only 0.7, so the dimmer never hides the picture completely.
            EXPECT_NEAR(dimmer->opacity(), 0.7 * (1 - set), 1e-9);
        }

        // The black must therefore not come from the dimming: in one round there is no dimmer at
        // all, in the other it lets part of the picture through.
        phone.tapKey(Qt::Key_B);
        const QImage shot = phone.grab();
        EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(Qt::black)) << deviceDims;
    }
}

TEST(ShellKeys, HomeButtonRecordsTheHomeScreen)
{
    PhoneDriver phone;
    // Records a menu without opening it, so the home button has a place to come from that differs
    // from home.
    phone.scene().navigation().NavigationStateChange(QStringLiteral("Rekorder"));
    phone.tap(phone.find(QStringLiteral("NavHome")));
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("HomeScreen"));
    // Index 1 is the menu before the current one: the newest entry comes first, and the button
    // adds to the record instead of replacing it.
    EXPECT_EQ(phone.scene().navigation().lastMenus().at(1), QStringLiteral("Rekorder"));
    phone.tap(phone.find(QStringLiteral("NavBack"))); // no action
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("HomeScreen"));
}

TEST(ShellKeys, KeysAreOffWhileWritingAndDoNotRepeat)
{
    PhoneDriver phone;
    // While this is set, letters belong to a text field, so B must not reach the shell.
    phone.scene().main().set(&PhoneState::isWriting, true);
    phone.tapKey(Qt::Key_B);
    EXPECT_FALSE(phone.scene().main().blackscreenIsOn);
    phone.scene().main().set(&PhoneState::isWriting, false);
    // Pressed without a release, so the repeats below arrive while the key is down, as they do
    // from a real keyboard.
    phone.pressKey(Qt::Key_B);
    for (int i = 0; i < 3; ++i) {
        // The last argument marks the event as an auto-repeat. B toggles, so with an odd number of
        // repeats, here 3, a shell that took them would toggle four times in all and end with the
        // black screen off. An even number would hide that mistake.
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"), true);
        QCoreApplication::sendEvent(&phone.window(), &repeat);
        phone.advance(50);
    }
    phone.releaseKey(Qt::Key_B);
    EXPECT_TRUE(phone.scene().main().blackscreenIsOn) << "a held key acts once";
}

TEST(ShellKeys, PhoneAtRestDrawsNothingAndWaitsForNothing)
{
    PhoneDriver phone;
    ASSERT_TRUE(phone.find(QStringLiteral("ABPhone")));
    int frames = 0;
    // Counting starts only once the phone stands on its home screen, so the frames of its start
    // are not included.
    QObject::connect(&phone.window(), &QQuickWindow::frameSwapped, [&frames] { ++frames; });
    // Ten seconds pass on the phone's own clock, then 200 ms of real time let the event loop
    // deliver any frame that was asked for.
    phone.advance(10000);
    QTest::qWait(200);
    EXPECT_EQ(frames, 0);
    // No frames could also mean that something is merely waiting for later. An empty timer list
    // shows that nothing is scheduled at all.
    EXPECT_FALSE(phone.clock().hasPendingTimers());
}

TEST(ShellKeys, TakeOversOnTheLockScreenLeaveItLocked)
{
    PhoneDriver phone;
    phone.tapKey(Qt::Key_L);
    // The same lock goes through all three covers in turn, without being locked anew. Each key is
    // pressed twice, once to cover the lock and once to give it back, so damage done by one cover
    // would show at the next.
    for (Qt::Key key : {Qt::Key_A, Qt::Key_G, Qt::Key_D}) {
        phone.tapKey(key);
        EXPECT_FALSE(phone.findText(QStringLiteral("Slide to Unlock")))
            << "the lock shows through, key " << key;
        EXPECT_FALSE(phone.find(QStringLiteral("UnlockKnob"))) << key;
        phone.tapKey(key);
        EXPECT_TRUE(phone.findText(QStringLiteral("Slide to Unlock"))) << key;
        EXPECT_TRUE(phone.scene().lockScreen().isOn()) << key;
        EXPECT_FALSE(phone.find(QStringLiteral("ABPhone"))) << "the grid stays under the lock, key " << key;
        EXPECT_FALSE(phone.find(QStringLiteral("NavHome"))) << key;
    }
}

// The alarm lies over the lock screen: a phone locked under it shows the lock screen, in the
// stage asked for, once the alarm ends, and not before.
TEST(ShellKeys, APhoneLockedUnderTheAlarmShowsItsLockWhenTheAlarmEnds)
{
    PhoneDriver phone;
    phone.scene().main().set(&MainFields::lockscreenValue, 1);
    phone.tapKey(Qt::Key_A);
    // The first L locks the phone under the alarm, the second asks for the PIN stage. The request
    // has to be remembered, since there is no lock screen on view that could change its stage.
    phone.tapKey(Qt::Key_L);
    phone.tapKey(Qt::Key_L);
    // Two different states: MAIN's flag says that the phone is locked, the lock screen's isOn()
    // says that it is actually up. Under the alarm the first is true and the second is not.
    EXPECT_TRUE(phone.scene().main().lockscreenIsOn);
    EXPECT_FALSE(phone.scene().lockScreen().isOn());
    EXPECT_TRUE(phone.findText(QStringLiteral("Alarm")));
    EXPECT_FALSE(phone.findText(QStringLiteral("Pin Eingeben:")));
    // Another cover comes and goes above the alarm. Its closing must not bring up the lock,
    // because the alarm is still there.
    phone.tapKey(Qt::Key_G);
    phone.tapKey(Qt::Key_G);
    EXPECT_FALSE(phone.scene().lockScreen().isOn()) << "the green screen gone, the alarm still lies over it";
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("StopButton"))));
    EXPECT_TRUE(phone.findText(QStringLiteral("Pin Eingeben:")));
    EXPECT_FALSE(phone.find(QStringLiteral("ABPhone")));
    EXPECT_FALSE(phone.find(QStringLiteral("NavHome")));
}

// The lock screen that a cover gives back is the one that L showed, in its stage, dark layer and
// all, with dark mode on or off.
TEST(ShellKeys, TheLockScreenComesBackFromEveryCoverAsLShowedIt)
{
    // Two stages, two dark mode settings and four covers make 16 cases. Each has a phone of its
    // own, so no case inherits the state of another, and the traces name the case that fails.
    for (const int pin : {0, 1}) {
        for (const bool darkMode : {false, true}) {
            for (const Qt::Key key : {Qt::Key_D, Qt::Key_G, Qt::Key_B, Qt::Key_A}) {
                SCOPED_TRACE(QKeySequence(key).toString().toStdString());
                SCOPED_TRACE(darkMode ? "dark mode" : "no dark mode");
                SCOPED_TRACE(pin ? "PIN stage" : "slide stage");
                PhoneDriver phone;
                phone.scene().main().set(&MainFields::darkmodeToggle, darkMode);
                phone.scene().main().set(&MainFields::lockscreenValue, pin);
                phone.tapKey(Qt::Key_Q);
                phone.tapKey(Qt::Key_L);
                if (pin)
                    phone.tapKey(Qt::Key_L);
                // Gives the lock screen time to settle before the reference picture is taken. The
                // same pause follows each key press, so both pictures show the screen at rest.
                phone.advance(300);
                ASSERT_TRUE(phone.findText(pin ? QStringLiteral("Pin Eingeben:")
                                               : QStringLiteral("Slide to Unlock")));
                // Expected with dark mode off as well: the lock screen has its dark layer in both
                // settings, and closing a cover must not take the layer away according to the
                // setting.
                ASSERT_TRUE(phone.scene().main().darkModeCanvas);
                const QImage locked = phone.grab();
                phone.tapKey(key);
                phone.advance(300);
                phone.tapKey(key);
                phone.advance(300);
                EXPECT_TRUE(phone.scene().main().darkModeCanvas);
                // The whole pictures are compared pixel by pixel. That also catches a lost dark
                // layer or a wrong stage, which a search for single items could miss.
                EXPECT_TRUE(phone.grab() == locked) << "the lock screen looks otherwise";
            }
        }
    }
}

TEST(ShellKeys, BlackScreenIsBlackOverTheGreenScreen)
{
    PhoneDriver phone;
    phone.tapKey(Qt::Key_G);
    // B comes second and must lie above the green screen, which stays open beneath it. The middle
    // of the picture would otherwise show the key colour.
    phone.tapKey(Qt::Key_B);
    const QImage shot = phone.grab();
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 2), QColor(Qt::black));
}

TEST(ShellKeys, LockShowsTheClockLinesTheProfileAsksForOverABlurredWallpaper)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    main.bigClockToggle = false;
    main.dateToggle = true;
    main.blurToggle = false;
    // The three fields are assigned directly and not through set(), so one notify() announces them
    // together before the lock screen is opened.
    main.notify();
    EXPECT_FALSE(phone.scene().backgroundHandler().blurred());
    phone.tapKey(Qt::Key_L);
    // The blur switch is off, so this blur comes from the lock alone and must go with it when Q
    // unlocks.
    EXPECT_TRUE(phone.scene().backgroundHandler().blurred()) << "the lock screen always blurs";
    EXPECT_FALSE(phone.find(QStringLiteral("ClockText")));
    EXPECT_TRUE(phone.find(QStringLiteral("DateText")));
    phone.tapKey(Qt::Key_Q);
    EXPECT_FALSE(phone.scene().backgroundHandler().blurred()) << "without the blur switch only while locked";
}

// Whatever comes back under the green screen, its bars stay under the key colour.
TEST(ShellKeys, TheGreenScreenCoversTheBarsOfWhatComesBackUnderIt)
{
    for (const Qt::Key key : {Qt::Key_B, Qt::Key_A, Qt::Key_D}) {
        PhoneDriver phone;
        phone.tapKey(Qt::Key_G);
        // Sampled before anything covers the green screen, so it is the pure colour that the bars
        // are compared with later.
        const QColor keyColour = phone.grab().pixelColor(phone.window().width() / 2, 4);
        // The first press raises the cover, the second lifts it. It is the lifting that could
        // bring the bars back above the green screen.
        phone.tapKey(key);
        phone.tapKey(key);
        phone.advance(300);
        const QImage shot = phone.grab();
        // The clock's upper half, clear of the markers, and the home button.
        for (const char* name : {"ClockLabel", "NavHome"}) {
            QQuickItem* bar = phone.find(QString::fromLatin1(name));
            // A bar that is not there cannot show through, so its absence counts as covered.
            if (!bar)
                continue;
            // The area is in scene coordinates and is used below as pixel positions in the
            // picture. This works only while one scene unit is one pixel of the grab.
            QRectF area = bar->mapRectToScene(bar->boundingRect());
            if (QLatin1String(name) == QLatin1String("ClockLabel"))
                area.setHeight(area.height() / 2);
            // Each pixel that differs from the key colour adds 1, so a failure also tells how much
            // of the bar shows.
            int drawn = 0;
            for (int y = int(area.top()); y < int(area.bottom()); ++y)
                for (int x = int(area.left()); x < int(area.right()); ++x)
                    drawn += shot.pixelColor(x, y) != keyColour;
            EXPECT_EQ(drawn, 0) << name << " after " << QKeySequence(key).toString().toStdString();
        }
        // Without this check the test could not tell a covered bar from a green screen that had
        // lost its own state.
        EXPECT_TRUE(phone.scene().greenScreen().isVisible());
    }
}
