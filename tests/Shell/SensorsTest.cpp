// The proximity sensor blanks the screen only during a connected call, with the automatic black
// screen on; without a sensor it does nothing.

#include "tests/Phone/CallScreen.h"
#include "tests/Shell/LoggedDuring.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Shell/Navigation.h"
#include "Scripts/Shell/Sensors.h"
#include "platform/Proximity.h"

#include <gtest/gtest.h>

using namespace testing_support;
using namespace call_test;
using shell_test::loggedDuring;

namespace {
// Dials 0301 and taps the call button without moving the clock on, so the call is still waiting
// when this returns. The tests advance the phone by 2100 ms before they expect the call to be
// connected.
void placeCall(PhoneDriver& phone)
{
    openDialPad(phone);
    type(phone, QStringLiteral("0301"));
    phone.tap(phone.find(QStringLiteral("Call_Start")));
}
} // namespace

TEST(Sensors, SomethingNearBlanksOnlyAConnectedCall)
{
    const std::unique_ptr<Proximity> sensor = Proximity::standIn(QStringLiteral("Nahsensor"));
    PhoneDriver phone({.proximity = sensor.get()});
    EXPECT_TRUE(phone.scene().sensors().sensorAvailable);
    MAIN& main = phone.scene().main();
    placeCall(phone);
    sensor->feed(0);
    EXPECT_FALSE(main.blackscreenIsOn) << "not while the call waits";
    sensor->feed(5);
    phone.advance(2100);
    // A reading between near and far counts as far. A test for "closer than some distance" would
    // blank here.
    sensor->feed(0.5);
    EXPECT_FALSE(main.blackscreenIsOn) << "only an exact 0 is near";
    sensor->feed(0);
    EXPECT_TRUE(main.blackscreenIsOn);
    // The call view is taken down together with the picture, so the far reading below must bring
    // it back and not just lift the black.
    EXPECT_FALSE(main.PhoneCanvas);
    sensor->feed(5);
    EXPECT_FALSE(main.blackscreenIsOn);
    EXPECT_EQ(stateLine(phone), QStringLiteral("Verbunden")) << "the call comes back";
    EXPECT_TRUE(phone.find(QStringLiteral("Call_End")));

    // The call is still connected and the reading is the same 0 that blanked before, so the switch
    // is the one thing that differs.
    main.set(&MainFields::useSensors, false);
    sensor->feed(0);
    EXPECT_FALSE(main.blackscreenIsOn);
}

TEST(Sensors, ABlankLeftByAnEndedCallIsForgottenAtTheNextFarReadingOfACall)
{
    const std::unique_ptr<Proximity> sensor = Proximity::standIn(QStringLiteral("Nahsensor"));
    PhoneDriver phone({.proximity = sensor.get()});
    MAIN& main = phone.scene().main();
    placeCall(phone);
    phone.advance(2100);
    sensor->feed(0);
    // The sensor still reads 0 here, so the key lifts the black screen, not a far reading. The
    // switched flag is left behind.
    phone.tapKey(Qt::Key_Space);
    EXPECT_FALSE(main.blackscreenIsOn) << "ending the call on the key lifts it";
    EXPECT_TRUE(phone.scene().sensors().switched);
    sensor->feed(5);
    EXPECT_TRUE(phone.scene().sensors().switched) << "not armed outside a call";
    type(phone, QStringLiteral("0302"));
    phone.tap(phone.find(QStringLiteral("Call_Start")));
    // Nothing is fed during the second call. The 5 from before it still stands, and it clears the
    // flag once the call is connected.
    phone.advance(2100);
    EXPECT_FALSE(phone.scene().sensors().switched);
    EXPECT_EQ(stateLine(phone), QStringLiteral("Verbunden"));
}

TEST(Sensors, TheTraceLogsTheDistanceInEveryFrameOfAConnectedCall)
{
    const std::unique_ptr<Proximity> sensor = Proximity::standIn(QStringLiteral("Nahsensor"));
    PhoneDriver phone({.settingsJson = R"({"LogTrace": true})", .proximity = sensor.get()});
    placeCall(phone);
    // Runs the step and counts how often the given distance was logged meanwhile. The cast gives
    // the plain int that the checks compare with.
    const auto distancesDuring = [&](const char* distance, const std::function<void()>& step) {
        return int(loggedDuring(phone, step).count(QStringLiteral("Proximity Distance: ") + distance));
    };
    EXPECT_EQ(distancesDuring("5", [&] { phone.advance(1000); }), 0) << "not while the call waits";
    phone.advance(1100);
    // No new reading for a second: the same distance, frame after frame.
    const int frames = distancesDuring("5", [&] { phone.advance(1000); });
    // At about 16 ms a frame, 1000 ms hold 62 frames, and the bounds leave room for one at either
    // edge.
    EXPECT_GE(frames, 60);
    EXPECT_LE(frames, 63);
    sensor->feed(0);
    EXPECT_TRUE(phone.scene().main().blackscreenIsOn) << "a reading still blanks at once";
    // By the same measure 100 ms hold 6 whole frames, so the log goes on under the black screen.
    EXPECT_GE(distancesDuring("0", [&] { phone.advance(100); }), 6);
    sensor->feed(5);
    phone.tapKey(Qt::Key_Space);
    EXPECT_EQ(distancesDuring("5", [&] { phone.advance(1000); }), 0) << "the ended call disarmed it";
}

TEST(Sensors, WithoutASensorNothingIsBlanked)
{
    PhoneDriver phone;
    EXPECT_FALSE(phone.scene().sensors().sensorAvailable);
    EXPECT_TRUE(phone.scene().sensors().logString.startsWith(QStringLiteral("No proximity sensor found!")));
}
