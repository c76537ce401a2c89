// The long press: once per press, just after the threshold, while the pointer stays down.

#include "Scripts/Core/LongPressButton.h"
#include "platform/Log.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

using testing_support::ManualClock;

// Three presses share one button and one running count, so each expected value includes the
// presses before it: 0 after 500 ms, 1 after 800 + 1200 ms, still 1 once the pointer has left at
// 300 ms.
TEST(LongPressButton, FiresOnceAfterTheThresholdWhileHeld)
{
    ManualClock clock;
    LongPressButton button;
    button.setClock(&clock);
    int fired = 0;
    QObject::connect(&button, &LongPressButton::longPress, [&fired] { ++fired; });

    button.pointerDown();
    clock.advance(500);
    button.pointerUp();
    // Time runs on after the release to 1500 ms in total, so a wait that the release had not
    // cancelled would show up here.
    clock.advance(1000);
    EXPECT_EQ(fired, 0) << "released after half a second";

    button.pointerDown();
    clock.advance(800);
    EXPECT_EQ(fired, 0) << "not before the threshold has passed";
    // 2000 ms of unbroken holding; a count of exactly 1 rules out repeated firing.
    clock.advance(1200);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(button.longPressTriggered());
    button.pointerUp();
    EXPECT_TRUE(button.longPressTriggered()) << "kept until the next press";

    button.pointerDown();
    EXPECT_FALSE(button.longPressTriggered());
    clock.advance(300);
    button.pointerExit();
    clock.advance(2000);
    EXPECT_EQ(fired, 1) << "leaving the element cancels";
}

TEST(LongPressButton, ClickAfterALongPressIsNotLogged)
{
    Log log;
    QStringList messages;
    QObject::connect(&log, &Log::logged,
                     [&messages](LogType, const QString& text, const QString&) { messages << text; });
    ManualClock clock;
    LongPressButton button;
    button.setClock(&clock);
    ButtonClickHandler handler;
    handler.longPress = &button;

    button.pointerDown();
    clock.advance(1000);
    button.pointerUp();
    handler.OnClick();
    EXPECT_FALSE(messages.contains(QStringLiteral("Normaler Button-Klick")));

    // The new press clears the triggered flag, so this click counts as a normal one. A total of 1
    // also confirms that the earlier click added nothing.
    button.pointerDown();
    button.pointerUp();
    handler.OnClick();
    EXPECT_EQ(messages.count(QStringLiteral("Normaler Button-Klick")), 1);
}
