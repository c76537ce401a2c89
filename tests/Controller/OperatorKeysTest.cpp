// The operator's keys pressed within one frame, and the keys that answer with a message.

#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Phone/Telephone.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <initializer_list>

using namespace testing_support;

namespace {
void send(PhoneDriver& phone, QEvent::Type type, Qt::Key key)
{
    QKeyEvent event(type, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&phone.window(), &event);
}

// Presses the keys within one pass of the event loop, as in one frame, and lets them go.
void pressTogether(PhoneDriver& phone, std::initializer_list<Qt::Key> keys)
{
    for (Qt::Key key : keys)
        send(phone, QEvent::KeyPress, key);
    phone.advance(0);
    for (Qt::Key key : keys)
        send(phone, QEvent::KeyRelease, key);
    phone.advance(0);
}
} // namespace

TEST(OperatorKeys, KeysOfOneFrameActInTheKeyMapsOrder)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    // Pressed A first, but B comes first in the key map: the alarm takes the black screen away.
    pressTogether(phone, {Qt::Key_A, Qt::Key_B});
    EXPECT_TRUE(main.AlarmCanvas);
    EXPECT_FALSE(main.blackscreenIsOn);
}

TEST(OperatorKeys, ASpaceThatMissesARingingCallEndsTheFramesReading)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    Telephone& telephone = phone.scene().telephone();
    main.set(&MainFields::statusString, QStringLiteral("nicht gespeichert"));
    phone.tapKey(Qt::Key_Space);
    ASSERT_TRUE(telephone.activeCall_incoming());

    pressTogether(phone, {Qt::Key_R, Qt::Key_Space});
    EXPECT_FALSE(telephone.activeCall_incoming());
    EXPECT_EQ(main.statusString, QStringLiteral("nicht gespeichert"))
        << "R comes after Space and is not read";

    phone.tapKey(Qt::Key_R);
    EXPECT_TRUE(main.statusString.isEmpty()) << "alone, R reloads the stored profile";
}

TEST(OperatorKeys, MWithoutAnActiveChatSaysSoAndChangesNothing)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    main.set(&PhoneState::chatcontactIsWriting, true);
    phone.tapKey(Qt::Key_M);
    EXPECT_TRUE(phone.findText(QStringLiteral("Active Chat not set!")));
    EXPECT_TRUE(main.chatcontactIsWriting);
}
