// Incoming calls that the operator's Space key rings: answered, declined, missed and ended on
// the key, with their vibration, rings, call-list entries and the missed-call card; and a
// ringing call that a black screen or the alarm covered shows again; a call on a locked phone.

#include "tests/Phone/CallScreen.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/DataPersistance/SerializeableTypes/SerializableLists.h"
#include "Scripts/Home/HomeScreen.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Phone/CallRings.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Phone/LastCalls.h"
#include "Scripts/Phone/PhoneElements.h"
#include "Scripts/Phone/Telephone.h"
#include "Scripts/Shell/LockScreen.h"
#include "Scripts/Shell/Navigation.h"
#include "platform/Vibration.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace call_test;

namespace {
// The caller is written to the settings before the key, because Space takes name and number from
// there. Call it only while no call is running: Space during a call misses or ends that call
// instead of ringing a new one.
void ring(PhoneDriver& phone, const char* name = "Lena", const char* number = "0171 2")
{
    phone.scene().main().set(&MainFields::incomingCallName, QString::fromUtf8(name));
    phone.scene().main().set(&MainFields::incomingCallNumber, QString::fromUtf8(number));
    phone.tapKey(Qt::Key_Space);
}

// New calls are appended, so the latest is at the back. An empty list gives null, which is why the
// tests assert the pointer before they read from it.
CallPtr lastLogged(PhoneDriver& phone)
{
    const auto& calls = phone.scene().lastCalls().LastCallList()->items;
    return calls.empty() ? nullptr : calls.back();
}
} // namespace

TEST(IncomingCall, SpaceRingsAndTheAnswerConnectsAndIsLoggedOnHangUp)
{
    PhoneDriver phone;
    ring(phone);
    const Vibration& vibration = phone.scene().vibration();
    EXPECT_EQ(vibration.lastPattern(), (std::vector<qint64>{200, 500, 200, 500, 800}));
    EXPECT_EQ(vibration.lastRepeatFrom(), 1);
    EXPECT_FALSE(vibration.cancelled());
    EXPECT_EQ(stateLine(phone), QStringLiteral("Eingehender Anruf"));
    EXPECT_EQ(numberLine(phone), QStringLiteral("Lena"));
    EXPECT_TRUE(phone.scene().telephone().activeCall_incoming());
    EXPECT_TRUE(phone.scene().telephone().rings()->playing());
    EXPECT_FALSE(phone.scene().navigation().showNavigationBar());
    // The back button and the dial pad are absent while the call rings, so a lookup by name
    // returns null rather than a hidden item.
    EXPECT_FALSE(phone.find(QStringLiteral("Back_btn")));
    EXPECT_FALSE(phone.find(QStringLiteral("Button_1")));

    phone.tap(phone.find(QStringLiteral("Call_Start")));
    EXPECT_EQ(stateLine(phone), QStringLiteral("Verbunden"));
    // The timer already reads one second on connecting; the test itself lets no time pass between
    // the tap and this check.
    EXPECT_EQ(textOf(phone, QStringLiteral("Call_Timer")), QStringLiteral("00:00:01"));
    EXPECT_TRUE(vibration.cancelled());
    EXPECT_FALSE(phone.scene().telephone().rings()->playing());
    EXPECT_FALSE(phone.find(QStringLiteral("circle")));
    EXPECT_TRUE(phone.scene().telephone().sensorsActive());
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("PhoneActiveCall"));

    phone.tap(phone.find(QStringLiteral("Call_End")));
    const CallPtr call = lastLogged(phone);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->callState, QStringLiteral("Eingehend"));
    EXPECT_EQ(call->name, QStringLiteral("Lena"));
    // Hanging up with the button logs the text on the call screen in both fields, so the number
    // that ring() set is lost here. A call ended by Space keeps it, as the "answered" case further
    // down shows.
    EXPECT_EQ(call->number, QStringLiteral("Lena")) << "the shown text stands for both";
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Phone"));
    EXPECT_TRUE(phone.find(QStringLiteral("Button_1")));
}

TEST(IncomingCall, AnsweringStopsTheVibrationAlsoWithVibrationOff)
{
    PhoneDriver phone;
    phone.scene().main().set(&MainFields::vibration, false);
    phone.tapKey(Qt::Key_A);
    phone.tapKey(Qt::Key_A);
    // The setting is off, so the vibration to be stopped is started by hand, after the alarm has
    // come and gone. The check then holds only if answering cancels without asking the setting.
    phone.scene().vibration().vibrate({100, 100}, 0);
    ring(phone);
    phone.tap(phone.find(QStringLiteral("Call_Start")));
    EXPECT_TRUE(phone.scene().vibration().cancelled());
}

TEST(IncomingCall, DecliningLogsAnUnansweredCallUnderTheShownText)
{
    PhoneDriver phone;
    // Without a name the number becomes the shown text. It is then logged as the name and the
    // number stays empty, unlike the answered call above, where both fields held "Lena".
    ring(phone, "", "0171 2");
    EXPECT_EQ(numberLine(phone), QStringLiteral("0171 2"));
    phone.tap(phone.find(QStringLiteral("Call_End")));
    const CallPtr call = lastLogged(phone);
    ASSERT_TRUE(call);
    EXPECT_EQ(call->callState, QStringLiteral("Eingehend Unbeantwortet"));
    EXPECT_EQ(call->name, QStringLiteral("0171 2"));
    EXPECT_EQ(call->number, QString());
    EXPECT_FALSE(phone.scene().telephone().activeCall_incoming());
    EXPECT_TRUE(phone.scene().vibration().cancelled());
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Phone"));
}

TEST(IncomingCall, SpaceWhileItRingsMissesItAndShowsTheHomeScreen)
{
    // With callNotification off a missed call leaves no trace: the inbox count stays 0 and nothing
    // is logged. The way back to the home screen is the same in both runs.
    for (bool notified : {true, false}) {
        SCOPED_TRACE(notified);
        PhoneDriver phone;
        MAIN& main = phone.scene().main();
        main.set(&MainFields::callNotification, notified);
        ring(phone);
        // The second Space is the miss; the first one, inside ring(), started the call.
        phone.tapKey(Qt::Key_Space);
        EXPECT_FALSE(phone.scene().telephone().activeCall_incoming());
        EXPECT_FALSE(main.PhoneCanvas);
        EXPECT_TRUE(phone.scene().homeScreen().showHomescreen());
        EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("HomeScreen"));
        EXPECT_TRUE(phone.scene().vibration().cancelled());
        EXPECT_EQ(main.inboxCallValue, notified ? 1 : 0);
        const CallPtr call = lastLogged(phone);
        // Each run has a fresh phone, so a null pointer means that no call was logged at all. The
        // comparison covers both runs: an entry must exist when notified and must not exist
        // otherwise.
        ASSERT_EQ(call != nullptr, notified);
        if (call) {
            EXPECT_EQ(call->callState, QStringLiteral("Eingehend Unbeantwortet"));
            EXPECT_EQ(call->number, QStringLiteral("0171 2"));
            EXPECT_TRUE(phone.findText(QStringLiteral("Lena"))) << "the missed-call card";
        }
    }
}

TEST(IncomingCall, SpaceEndsACallInProgressAndLogsItForItsDirection)
{
    // Each case brings a phone into one kind of running call through start, and names the state,
    // caller and number that the log must then hold after a single Space.
    struct Case {
        const char* name;
        std::function<void(PhoneDriver&)> start;
        const char* state;
        const char* caller;
        const char* number;
    };
    // Space logs the incoming number from the settings, so the answered call has "0171 2" here. A
    // placed call has the dialled text as its name and an empty number.
    const Case cases[] = {
        {"answered", [](PhoneDriver& p) { ring(p), p.tap(p.find(QStringLiteral("Call_Start"))); },
         "Eingehend", "Lena", "0171 2"},
        {"placed, waiting",
         [](PhoneDriver& p) {
             // The comma operator runs these from left to right: the dial pad must be open before
             // digits are typed, and the digits must be there before the call starts.
             openDialPad(p), type(p, QStringLiteral("0301")), p.tap(p.find(QStringLiteral("Call_Start")));
         },
         "Ausgehend Unbeantwortet", "0301", ""},
        {"placed, connected",
         [](PhoneDriver& p) {
             openDialPad(p), type(p, QStringLiteral("0301")), p.tap(p.find(QStringLiteral("Call_Start")));
             // The wait lets the other side pick up. Without it the call would still be waiting
             // and be logged as "Ausgehend Unbeantwortet", as in the case above.
             p.advance(2100);
         },
         "Ausgehend", "0301", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhoneDriver phone;
        // The incoming caller is set for the placed calls too. If the log took its name from these
        // settings whatever the direction, they would show "Lena" instead of "0301".
        phone.scene().main().set(&MainFields::incomingCallName, QStringLiteral("Lena"));
        phone.scene().main().set(&MainFields::incomingCallNumber, QStringLiteral("0171 2"));
        c.start(phone);
        phone.tapKey(Qt::Key_Space);
        EXPECT_FALSE(phone.scene().main().phone_activeCall);
        EXPECT_TRUE(phone.scene().navigation().showNavigationBar());
        EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Phone"));
        const CallPtr call = lastLogged(phone);
        ASSERT_TRUE(call);
        EXPECT_EQ(call->callState, QString::fromUtf8(c.state));
        EXPECT_EQ(call->name, QString::fromUtf8(c.caller));
        EXPECT_EQ(call->number, QString::fromUtf8(c.number));
        // No black screen or alarm brings the ended call back.
        phone.tapKey(Qt::Key_B);
        // The first B raises the black screen and the second takes it away. What comes back must
        // be the dial pad, with no call state text.
        phone.tapKey(Qt::Key_B);
        EXPECT_TRUE(phone.find(QStringLiteral("Button_1")));
        EXPECT_FALSE(phone.find(QStringLiteral("CallStateText")));
    }
}

TEST(IncomingCall, ACallerWithoutNameOrNumberIsUnknownFromThenOn)
{
    PhoneDriver phone;
    ring(phone, "", "");
    EXPECT_EQ(numberLine(phone), QStringLiteral("Unbekannt"));
    // The replacement is written back into the setting itself, so a later ring without a new name
    // finds "Unbekannt" there and not an empty text.
    EXPECT_EQ(phone.scene().main().incomingCallName, QStringLiteral("Unbekannt"));
}

TEST(IncomingCall, ARingingCallComesBackFromUnderTheBlackScreenAndTheAlarm)
{
    // The round picture over the tinted wallpaper, or the full-screen one over the solid colour.
    for (int mode : {0, 1})
        for (Qt::Key cover : {Qt::Key_B, Qt::Key_A}) {
            SCOPED_TRACE(cover == Qt::Key_B ? "black screen" : "alarm");
            SCOPED_TRACE(mode);
            PhoneDriver phone;
            ASSERT_TRUE(phone.scene().pictures().SetICProfilepicture(
                QStringLiteral(":/images/samples/ic.svg"), QStringLiteral("UP")));
            // Picture and mode have to be set before the ring, as the look is read right after it:
            // mode 0 gives Normal and mode 1 gives Solid.
            phone.scene().main().set(&MainFields::icPictureMode, mode);
            ring(phone);
            const PhoneElements& shown = *phone.scene().telephone().elements();
            // The look is copied while the elements are held by reference, so the later comparison
            // sets the value from before the cover against the one shown after it.
            const PhoneElements::Look look = shown.backgroundLook;
            EXPECT_EQ(look, mode == 0 ? PhoneElements::Look::Normal : PhoneElements::Look::Solid);
            // The same key covers and uncovers. The call is not touched in between, so it must
            // still be ringing afterwards, with its sound, its vibration and no navigation bar.
            phone.tapKey(cover);
            phone.tapKey(cover);
            EXPECT_EQ(stateLine(phone), QStringLiteral("Eingehender Anruf"));
            EXPECT_TRUE(phone.scene().telephone().rings()->playing());
            EXPECT_FALSE(phone.scene().vibration().cancelled()) << "it rings on";
            EXPECT_FALSE(phone.scene().navigation().showNavigationBar());
            EXPECT_EQ(shown.backgroundLook, look);
            // Answering shows that the call that came back is a live one and not just its picture.
            phone.tap(phone.find(QStringLiteral("Call_Start")));
            EXPECT_EQ(stateLine(phone), QStringLiteral("Verbunden"));
        }
}

TEST(IncomingCall, AnOutgoingCallComesBackFromUnderTheAlarmAndConnects)
{
    PhoneDriver phone;
    openDialPad(phone);
    type(phone, QStringLiteral("0301"));
    phone.tap(phone.find(QStringLiteral("Call_Start")));
    phone.tapKey(Qt::Key_A);
    phone.tapKey(Qt::Key_A);
    EXPECT_EQ(stateLine(phone), QStringLiteral("Ausgehender Anruf"));
    EXPECT_EQ(numberLine(phone), QStringLiteral("0301"));
    EXPECT_FALSE(phone.scene().navigation().showNavigationBar());
    // The call was still waiting when the alarm went, and it must connect within this time without
    // another tap. A cover that dropped the pending answer would leave it at "Ausgehender Anruf".
    phone.advance(2100);
    EXPECT_EQ(stateLine(phone), QStringLiteral("Verbunden"));
}

TEST(IncomingCall, ACallToAFullScreenContactKeepsItsLookUnderTheBlackScreen)
{
    PhoneDriver phone;
    ContactBook& book = phone.scene().contactBook();
    book.AddContact(QStringLiteral("Anna"), QStringLiteral("0171 3920011"), false);
    ASSERT_TRUE(phone.scene().pictures().AddBigImageToContact(
        *book.find(QStringLiteral("Anna")), QStringLiteral(":/images/samples/ic.svg"), QStringLiteral("UP")));
    // The book is taken down and built again so that its panels include the new contact. The
    // letter heading "A" takes row 0, which makes Anna's panel Contact_1 below.
    book.DestroyContactBook();
    book.CreateContactBook(QStringLiteral("silent"));
    // A long wait keeps the call unanswered through the steps that follow, so the state line can
    // still read "Ausgehender Anruf" after the black screen.
    phone.scene().main().set(&MainFields::outgoingAnswerWait, 20.0);
    openDialPad(phone);
    phone.tap(phone.find(QStringLiteral("button_Contacts")));
    phone.advance(300);
    QQuickItem* anna = phone.find(QStringLiteral("Contact_1"));
    ASSERT_TRUE(anna);
    phone.tap(anna->findChild<QQuickItem*>(QStringLiteral("CallButton")));
    const PhoneElements& shown = *phone.scene().telephone().elements();
    // Asserted before the cover, since the later check for Solid says nothing about keeping the
    // look if the call did not start with it.
    ASSERT_EQ(shown.backgroundLook, PhoneElements::Look::Solid);
    phone.tapKey(Qt::Key_B);
    phone.tapKey(Qt::Key_B);
    EXPECT_EQ(stateLine(phone), QStringLiteral("Ausgehender Anruf"));
    EXPECT_EQ(shown.backgroundLook, PhoneElements::Look::Solid);
    EXPECT_FALSE(shown.backgroundPicture.isNull());
    EXPECT_FALSE(phone.scene().navigation().showNavigationBar());
}

TEST(IncomingCall, TheCallersPictureIsRoundOrFillsTheScreen)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        PhoneDriver phone;
        ASSERT_TRUE(phone.scene().pictures().SetICProfilepicture(QStringLiteral(":/images/samples/ic.svg"),
                                                                 QStringLiteral("UP")));
        phone.scene().main().set(&MainFields::icPictureMode, mode);
        ring(phone);
        const PhoneElements& shown = *phone.scene().telephone().elements();
        // The two modes exclude each other. In mode 0 the round picture is there and the
        // background is empty; in mode 1 the background holds the picture and the round item does
        // not exist.
        EXPECT_EQ(shown.profilePictureVisible, mode == 0);
        EXPECT_EQ(shown.backgroundPicture.isNull(), mode == 0);
        EXPECT_EQ(phone.find(QStringLiteral("call_profilePicture")) != nullptr, mode == 0);
        phone.tap(phone.find(QStringLiteral("Call_End")));
        // Ending the call empties the background in both modes, so a full-screen picture does not
        // stay behind the dial pad.
        EXPECT_TRUE(shown.backgroundPicture.isNull());
    }
}

// Behind the 216-pixel buttons the rings start 252 wide, grow to 378 and fade out within a
// second, and start again.
TEST(IncomingCall, TheRingsGrowByHalfAndFadeOnceASecond)
{
    PhoneDriver phone;
    ring(phone);
    for (const char* button : {"Call_Start", "Call_End"}) {
        SCOPED_TRACE(button);
        QQuickItem* circle =
            phone.find(QString::fromUtf8(button))->findChild<QQuickItem*>(QStringLiteral("circle"));
        ASSERT_TRUE(circle);
        EXPECT_TRUE(circle->isVisible());
        EXPECT_NEAR(circle->width(), 252, 2);
    }
    QQuickItem* circle =
        phone.find(QStringLiteral("Call_Start"))->findChild<QQuickItem*>(QStringLiteral("circle"));
    // With even growth, 990 ms is 0.99 of a round: 252 + 0.99 * 126 is about 376.7, within 3 of
    // 378, and the opacity is near 0.01.
    phone.advance(990);
    EXPECT_NEAR(circle->width(), 378, 3);
    EXPECT_LT(circle->opacity(), 0.02);
    // Now 1010 ms have passed, 10 ms into the second round. The width is back near 253 and the
    // ring is visible again, which shows a restart and not a slow shrinking.
    phone.advance(20);
    EXPECT_NEAR(circle->width(), 252, 3);
    EXPECT_GT(circle->opacity(), 0.5);
}

// A call the operator leaves with Q for another app ends there: nothing that covers that app
// later (the black screen) brings the phone back over it.
TEST(IncomingCall, ACallEndedByTheKeyAfterLeavingItStaysGone)
{
    PhoneDriver phone;
    ring(phone);
    phone.tap(phone.find(QStringLiteral("Call_Start")));
    ASSERT_TRUE(phone.scene().main().phone_activeCall);
    // Q only leaves the call screen; the call itself runs on until the Space further down, while
    // the chat list is on show.
    phone.tapKey(Qt::Key_Q);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ABChat"))));
    phone.advance(300);
    ASSERT_TRUE(phone.scene().chat().listShown());
    phone.tapKey(Qt::Key_Space);
    ASSERT_FALSE(phone.scene().main().phone_activeCall);
    // The black screen goes up and down once more because lifting a cover restores a running call.
    // With the call over, the chat must be what returns.
    phone.tapKey(Qt::Key_B);
    phone.tapKey(Qt::Key_B);
    EXPECT_TRUE(phone.scene().chat().listShown());
    EXPECT_FALSE(phone.scene().main().PhoneCanvas);
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Chat"));
}

// A ringing call that the operator left with Q is missed where the phone then is: the screen in
// use stays the only one, rather than the home screen coming up under it.
TEST(IncomingCall, ACallMissedAfterLeavingItLeavesTheScreenInUse)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    // Notification is switched on so that the missed call is logged; the entry is read below.
    main.set(&MainFields::callNotification, true);
    ring(phone);
    phone.tapKey(Qt::Key_Q);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ABChat"))));
    phone.advance(300);
    ASSERT_TRUE(phone.scene().chat().listShown());
    phone.tapKey(Qt::Key_Space);
    EXPECT_FALSE(phone.scene().telephone().activeCall_incoming());
    EXPECT_TRUE(phone.scene().vibration().cancelled());
    ASSERT_TRUE(lastLogged(phone));
    EXPECT_EQ(lastLogged(phone)->callState, QStringLiteral("Eingehend Unbeantwortet"));
    EXPECT_TRUE(phone.scene().chat().listShown());
    // Elsewhere a missed call leads to the home screen. Here the chat is in use, so that step must
    // not happen, and the navigation bar has to be there as for any open app.
    EXPECT_FALSE(phone.scene().homeScreen().showHomescreen());
    EXPECT_FALSE(main.PhoneCanvas);
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Chat"));
    EXPECT_TRUE(phone.find(QStringLiteral("NavHome")));
}

// Missed under the alarm, it leaves the home screen for when the alarm ends.
TEST(IncomingCall, ACallMissedUnderTheAlarmLeavesTheHomeScreenAfterIt)
{
    PhoneDriver phone;
    ring(phone);
    phone.tapKey(Qt::Key_A);
    // The miss happens while the alarm still covers the phone. The screens are checked only after
    // the second A, when the alarm has gone and the home screen must be what lies beneath.
    phone.tapKey(Qt::Key_Space);
    EXPECT_FALSE(phone.scene().telephone().activeCall_incoming());
    phone.tapKey(Qt::Key_A);
    EXPECT_FALSE(phone.scene().main().PhoneCanvas);
    EXPECT_TRUE(phone.scene().homeScreen().showHomescreen());
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("HomeScreen"));
}

// Keys around a call that rang under the green screen: leaving the green screen puts the call
// aside as Q does, and the missed call leaves the home screen alone.
TEST(IncomingCall, ACallThatRangUnderTheGreenScreenLeavesOneScreenOnShow)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    phone.tapKey(Qt::Key_G);
    ring(phone);
    // Leaving the green screen takes away only the call's screen. The call is still to be ended,
    // which the Space below does, and that must not bring the phone back.
    phone.tapKey(Qt::Key_G);
    EXPECT_FALSE(main.PhoneCanvas);
    EXPECT_TRUE(phone.scene().homeScreen().showHomescreen());
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("HomeScreen"));
    phone.tapKey(Qt::Key_Space);
    EXPECT_FALSE(phone.scene().telephone().activeCall_incoming());
    EXPECT_FALSE(main.PhoneCanvas);
    EXPECT_TRUE(phone.scene().homeScreen().showHomescreen());
    EXPECT_FALSE(phone.find(QStringLiteral("Call_Start")));
}

// A connected call left with Q shows itself again when the phone icon is tapped, not a dial
// pad that would dial over it.
TEST(IncomingCall, ThePhoneOpenedDuringACallShowsTheCall)
{
    PhoneDriver phone;
    ring(phone);
    phone.tap(phone.find(QStringLiteral("Call_Start")));
    ASSERT_TRUE(phone.scene().main().phone_activeCall);
    phone.tapKey(Qt::Key_Q);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ABPhone"))));
    phone.advance(300);
    const PhoneElements& e = *phone.scene().telephone().elements();
    // An end button without number pad and call button is the look of a running call. A dial pad
    // here would allow a second call on top of the first.
    EXPECT_TRUE(e.endButton);
    EXPECT_FALSE(e.numberpad);
    EXPECT_FALSE(e.callButton);
    EXPECT_TRUE(phone.findText(QStringLiteral("Verbunden")));
    EXPECT_TRUE(phone.find(QStringLiteral("Call_End")));
    phone.tap(phone.find(QStringLiteral("Call_End")));
    EXPECT_FALSE(phone.scene().main().phone_activeCall);
}

// A call on a locked phone lies over the lock screen and covers it whole; however the call ends,
// the phone comes back to its lock screen in the stage it was in, and no other screen with it.
TEST(IncomingCall, ACallOnALockedPhoneCoversTheLockAndGivesItBack)
{
    // Missed and Declined end the call while it rings; the two HungUp ways answer it first. Missed
    // and HungUpByKey use Space, the other two the Call_End button. With two lock values this
    // makes eight runs.
    enum class End { Missed, Declined, HungUpByKey, HungUpByButton };
    for (int lockValue : {0, 1})
        for (End end : {End::Missed, End::Declined, End::HungUpByKey, End::HungUpByButton}) {
            SCOPED_TRACE(testing::Message() << "lock " << lockValue << ", end " << int(end));
            PhoneDriver phone;
            MAIN& main = phone.scene().main();
            main.set(&MainFields::lockscreenValue, lockValue);
            // One L brings up the slider. For lock value 1 a second L moves on to the pin entry,
            // so the call arrives over either stage.
            phone.tapKey(Qt::Key_L);
            if (lockValue == 1)
                phone.tapKey(Qt::Key_L);
            const QString stage =
                lockValue == 1 ? QStringLiteral("Pin Eingeben:") : QStringLiteral("Slide to Unlock");
            ring(phone);
            EXPECT_FALSE(phone.findText(stage)) << "the lock shows through the ringing call";
            // The lock screen is off as a view during the call, while main.lockscreenIsOn stays
            // true, as the next test checks. That flag is what leads back to the lock afterwards.
            EXPECT_FALSE(phone.scene().lockScreen().isOn());
            ASSERT_TRUE(phone.find(QStringLiteral("Call_Start")));
            if (end == End::HungUpByKey || end == End::HungUpByButton) {
                phone.tap(phone.find(QStringLiteral("Call_Start")));
                EXPECT_FALSE(phone.findText(stage)) << "the lock shows through the call";
            }
            if (end == End::Missed || end == End::HungUpByKey)
                phone.tapKey(Qt::Key_Space);
            else
                phone.tap(phone.find(QStringLiteral("Call_End")));
            phone.advance(300);

            // The stage text proves that the phone returned to the same stage and not to the start
            // of the lock. The missing dial pad, app icon and navigation bar prove that nothing
            // else came up with it.
            EXPECT_TRUE(main.lockscreenIsOn);
            EXPECT_TRUE(phone.findText(stage));
            EXPECT_FALSE(main.PhoneCanvas) << "the dial pad stays under the lock";
            EXPECT_FALSE(phone.find(QStringLiteral("Button_1")));
            EXPECT_FALSE(phone.find(QStringLiteral("ABPhone")));
            EXPECT_FALSE(phone.find(QStringLiteral("NavHome")));
            EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("HomeScreen"));

            // Unlocked, the phone shows its home screen.
            if (lockValue == 1) {
                // The keys are tapped one by one, and the last digit unlocks without a confirming
                // key.
                for (const char* key : {"PinKey5", "PinKey8", "PinKey6", "PinKey0"})
                    phone.tap(phone.find(QLatin1String(key)));
            } else {
                QQuickItem* knob = phone.find(QStringLiteral("UnlockKnob"));
                QQuickItem* track = phone.find(QStringLiteral("UnlockSlider"));
                ASSERT_TRUE(knob && track);
                // Dragging by the width of the track takes the knob to its end whatever size the
                // slider has.
                phone.drag(knob, QPointF(track->width(), 0), 12);
            }
            EXPECT_FALSE(main.lockscreenIsOn);
            EXPECT_TRUE(phone.find(QStringLiteral("ABPhone")));
            EXPECT_FALSE(main.PhoneCanvas);
        }
}

// The covers over a call on a locked phone give the call back, not the lock; leaving the green
// screen puts the call aside for the lock screen, as it does for the home screen on an unlocked
// phone.
TEST(IncomingCall, CoversOverACallOnALockedPhoneGiveBackTheCallOrTheLock)
{
    // Black screen and alarm hand back the ringing call, so Call_Start is there and the lock text
    // is not. The green screen hands back the lock, although the call is still ringing.
    for (Qt::Key key : {Qt::Key_B, Qt::Key_A, Qt::Key_G}) {
        SCOPED_TRACE(testing::Message() << "key " << key);
        PhoneDriver phone;
        MAIN& main = phone.scene().main();
        phone.tapKey(Qt::Key_L);
        ring(phone);
        phone.tapKey(key);
        EXPECT_FALSE(phone.findText(QStringLiteral("Slide to Unlock")));
        phone.tapKey(key);
        phone.advance(300);
        EXPECT_TRUE(main.lockscreenIsOn);
        EXPECT_FALSE(phone.find(QStringLiteral("ABPhone")));
        EXPECT_FALSE(phone.find(QStringLiteral("NavHome")));
        if (key == Qt::Key_G) {
            EXPECT_TRUE(phone.findText(QStringLiteral("Slide to Unlock")));
            EXPECT_FALSE(main.PhoneCanvas);
        } else {
            EXPECT_TRUE(phone.find(QStringLiteral("Call_Start")));
            EXPECT_FALSE(phone.findText(QStringLiteral("Slide to Unlock")));
        }
        // Whichever screen came back, the call is still to be missed. After this Space both paths
        // must meet again at the lock screen, with no phone or navigation bar left over.
        phone.tapKey(Qt::Key_Space);
        phone.advance(300);
        EXPECT_FALSE(phone.scene().telephone().activeCall_incoming());
        EXPECT_TRUE(phone.findText(QStringLiteral("Slide to Unlock")));
        EXPECT_FALSE(phone.find(QStringLiteral("NavHome")));
        EXPECT_FALSE(main.PhoneCanvas);
    }
}

// A call that Space ends under the alarm stays ended: the alarm keeps no navigation bar, and
// when it ends a locked phone shows its lock screen, an unlocked one no connected call.
TEST(IncomingCall, ACallEndedUnderTheAlarmStaysEnded)
{
    for (bool locked : {false, true})
        for (bool answered : {false, true}) {
            // Space misses the call in the runs that left it ringing and hangs up in those that
            // answered it, each with the phone locked and unlocked.
            SCOPED_TRACE(testing::Message() << "locked " << locked << ", answered " << answered);
            PhoneDriver phone;
            MAIN& main = phone.scene().main();
            if (locked)
                phone.tapKey(Qt::Key_L);
            ring(phone);
            if (answered)
                phone.tap(phone.find(QStringLiteral("Call_Start")));
            phone.tapKey(Qt::Key_A);
            phone.tapKey(Qt::Key_Space);
            phone.advance(300);
            EXPECT_FALSE(phone.find(QStringLiteral("NavHome"))) << "a navigation bar over the alarm";
            // On an unlocked phone the condition is false from the start, so only the locked runs
            // test for the icons.
            EXPECT_FALSE(locked && main.AppButtonCanvas) << "the icons of a locked phone under the alarm";

            // This time the alarm is ended by its own button instead of the A key, and the phone
            // must settle just the same.
            ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("StopButton"))));
            phone.advance(300);
            EXPECT_FALSE(main.phone_activeCall);
            EXPECT_FALSE(phone.findText(QStringLiteral("Verbunden")));
            // Comparing with locked checks both directions at once: the slider text must be there
            // on a locked phone and must be absent on an unlocked one.
            EXPECT_EQ(phone.findText(QStringLiteral("Slide to Unlock")) != nullptr, locked);
            EXPECT_TRUE(main.lockscreenIsOn == locked);
        }
}
