// Outgoing calls placed on the dial pad: they connect after the profile's wait or on the
// operator's V key, never after they were ended, and the end button logs them.

#include "tests/Phone/CallScreen.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/DataPersistance/SerializeableTypes/SerializableLists.h"
#include "Scripts/Phone/LastCalls.h"
#include "Scripts/Phone/Telephone.h"
#include "Scripts/Shell/Navigation.h"

#include <gtest/gtest.h>

using namespace testing_support;
using namespace call_test;

TEST(OutgoingCall, ATypedNumberConnectsAfterItsWaitAndTheEndButtonLogsIt)
{
    PhoneDriver phone;
    openDialPad(phone);
    type(phone, QStringLiteral("0151*#"));
    EXPECT_EQ(numberLine(phone), QStringLiteral("0151*#"));
    EXPECT_TRUE(phone.find(QStringLiteral("Back_btn")));
    phone.tap(phone.find(QStringLiteral("Call_Start")));
    EXPECT_EQ(stateLine(phone), QStringLiteral("Ausgehender Anruf"));
    EXPECT_EQ(numberLine(phone), QStringLiteral("0151*#"));
    EXPECT_TRUE(phone.find(QStringLiteral("callAnimation")));
    EXPECT_FALSE(phone.find(QStringLiteral("Call_Start")));

    phone.advance(1900);
    EXPECT_EQ(stateLine(phone), QStringLiteral("Ausgehender Anruf"));
    phone.advance(200);
    EXPECT_EQ(stateLine(phone), QStringLiteral("Verbunden"));
    EXPECT_EQ(textOf(phone, QStringLiteral("Call_Timer")), QStringLiteral("00:00:01"));
    EXPECT_TRUE(phone.scene().telephone().sensorsActive());
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("PhoneActiveCall"));
    phone.advance(3000);
    EXPECT_EQ(textOf(phone, QStringLiteral("Call_Timer")), QStringLiteral("00:00:04"));

    phone.tap(phone.find(QStringLiteral("Call_End")));
    EXPECT_FALSE(phone.scene().main().phone_activeCall);
    EXPECT_EQ(numberLine(phone), QString());
    EXPECT_TRUE(phone.find(QStringLiteral("Button_5")));
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Phone"));
    const auto& today = phone.scene().lastCalls().day(0)->items;
    ASSERT_EQ(today.size(), 1u);
    EXPECT_EQ(today[0]->callState, QStringLiteral("Ausgehend"));
    EXPECT_EQ(today[0]->name, QStringLiteral("0151*#"));
}
