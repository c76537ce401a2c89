// The proximity sensor blanks the screen only during a connected call, with the automatic black
// screen on; without a sensor it does nothing.

#include "tests/Phone/CallScreen.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Shell/Navigation.h"
#include "Scripts/Shell/Sensors.h"
#include "platform/Proximity.h"

#include <gtest/gtest.h>

using namespace testing_support;
using namespace call_test;

namespace {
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
    sensor->feed(0.5);
    EXPECT_FALSE(main.blackscreenIsOn) << "only an exact 0 is near";
    sensor->feed(0);
    EXPECT_TRUE(main.blackscreenIsOn);
    EXPECT_FALSE(main.PhoneCanvas);
    sensor->feed(5);
    EXPECT_FALSE(main.blackscreenIsOn);
    EXPECT_EQ(stateLine(phone), QStringLiteral("Verbunden")) << "the call comes back";
    EXPECT_TRUE(phone.find(QStringLiteral("Call_End")));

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
    phone.tapKey(Qt::Key_Space);
    EXPECT_FALSE(main.blackscreenIsOn) << "ending the call on the key lifts it";
    EXPECT_TRUE(phone.scene().sensors().switched);
    sensor->feed(5);
    EXPECT_TRUE(phone.scene().sensors().switched) << "not armed outside a call";
    type(phone, QStringLiteral("0302"));
    phone.tap(phone.find(QStringLiteral("Call_Start")));
    phone.advance(2100);
    EXPECT_FALSE(phone.scene().sensors().switched);
    EXPECT_EQ(stateLine(phone), QStringLiteral("Verbunden"));
}

TEST(Sensors, WithoutASensorNothingIsBlanked)
{
    PhoneDriver phone;
    EXPECT_FALSE(phone.scene().sensors().sensorAvailable);
    EXPECT_TRUE(phone.scene().sensors().logString.startsWith(QStringLiteral("No proximity sensor found!")));
}
