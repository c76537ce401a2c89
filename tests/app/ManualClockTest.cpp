// The manual clock: timers in time order, and Qt Quick's animations on the same time.

#include "tests/support/ManualClock.h"
#include "platform/Timer.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include <memory>

using namespace testing_support;

// Moves a hand-driven clock forward and checks what has happened by then, for timers, local time
// and QML animations alike. No test waits in real time: advance does the waiting, so exact times
// can be expected of timers, and small tolerances are left for animations caught halfway.
TEST(ManualClock, FiresTimersInTimeOrderAtTheirDueTime)
{
    ManualClock clock;
    std::vector<std::pair<QString, qint64>> fired;
    QObject context;
    // The time is read when the callback runs, not when it is armed. The name is copied because
    // the callback outlives this call.
    auto record = [&](const char* name) {
        return [&, name] { fired.emplace_back(QString::fromLatin1(name), clock.nowMs()); };
    };
    clock.singleShot(30, &context, record("thirty"));
    // Timers armed while another fires count from that moment: 5 ms armed at 10 is due at 15, and
    // 0 ms fires still at 10, ahead of the one due at 12.
    clock.singleShot(10, &context, [&] {
        record("ten")();
        clock.singleShot(5, &context, record("armed at ten"));
        clock.singleShot(0, &context, record("at once"));
    });
    Timer repeating(clock);
    repeating.setRepeating(true);
    QObject::connect(&repeating, &Timer::timeout, &context, record("every 12"));
    repeating.start(12);

    clock.advance(25);
    // This step ends exactly on 30, so a timer due at the end of a step must fire within it.
    clock.advance(5);
    // The repeating timer would be due next at 36 and would still count as pending below.
    repeating.stop();
    const std::vector<std::pair<QString, qint64>> expected = {
        {"ten", 10},          {"at once", 10},  {"every 12", 12},
        {"armed at ten", 15}, {"every 12", 24}, {"thirty", 30},
    };
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(clock.nowMs(), 30);
    EXPECT_FALSE(clock.hasPendingTimers());
}

TEST(ManualClock, LocalTimeMovesWithTheClock)
{
    ManualClock clock;
    // The clock has already run 1000 ms, so local time must count from the moment it is set:
    // 23:59:30 and 45 s give 00:00:15 in the new year.
    clock.advance(1000);
    const QDateTime evening(QDate(2023, 12, 31), QTime(23, 59, 30));
    clock.setLocalNow(evening);
    EXPECT_EQ(clock.localNow(), evening);
    clock.advance(45000);
    EXPECT_EQ(clock.localNow(), QDateTime(QDate(2024, 1, 1), QTime(0, 0, 15)));
}

TEST(ManualClock, DrivesQmlAnimations)
{
    ManualClock clock;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        Item {
            property real swept: 0
            property real follower: 0
            property real chained: 0
            NumberAnimation on swept { to: 100; duration: 1000 }
            Behavior on follower { NumberAnimation { duration: 400 } }
            SequentialAnimation on chained {
                NumberAnimation { to: 10; duration: 200 }
                NumberAnimation { to: 20; duration: 200 }
            }
        })",
                      QUrl());
    std::unique_ptr<QObject> item(component.create());
    ASSERT_TRUE(item) << component.errorString().toStdString();

    clock.advance(500);
    EXPECT_NEAR(item->property("swept").toDouble(), 50, 2);
    item->setProperty("follower", 8);
    EXPECT_EQ(item->property("follower").toDouble(), 0) << "a Behavior waits for the clock";
    clock.advance(200);
    // 200 of 400 ms take the follower halfway from 0 to 8.
    EXPECT_NEAR(item->property("follower").toDouble(), 4, 0.5);
    clock.advance(300);
    EXPECT_EQ(item->property("swept").toDouble(), 100);
    // The chain ended at 400 ms and must hold its last value at 1000 ms.
    EXPECT_EQ(item->property("chained").toDouble(), 20);
    clock.advance(100);
    EXPECT_EQ(item->property("follower").toDouble(), 8);
}
