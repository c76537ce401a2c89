/*
 * Checks the text a debug console builds from messages: newest first, each followed by its time,
 * limited in length and shared between consoles. Two tests call Log directly, the last one sends
 * messages through the log that the console was enabled on. Because the text is shared, the
 * fixture empties it before each test.
 */
#include "Scripts/Core/DebugLog.h"

#include "tests/support/ManualClock.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using testing_support::MorningClock;

class Console : public ::testing::Test {
protected:
    MorningClock clock;
    DebugLog console{clock};

    void SetUp() override { console.setMyLog({}); }
};

TEST_F(Console, NewestFirstWithTheTimeInPlainNumbers)
{
    console.Log(QStringLiteral("first"), {}, LogType::Message);
    // 62 seconds take the clock from 9:5:3 to 9:6:5; the numbers get no leading zeros.
    clock.advance(60 * 1000 + 2000);
    console.Log(QStringLiteral("50% of %1"), QStringLiteral("at f()"), LogType::Error);
    EXPECT_EQ(console.myLog(), QStringLiteral("50% of %1\n [9:6:5] --> first\n [9:5:3] --> "));
    EXPECT_EQ(console.output(), QStringLiteral("50% of %1"));
    EXPECT_EQ(console.stack(), QStringLiteral("at f()"));
}

TEST_F(Console, TextIsCutToItsNewestFourThousandCharactersPastFiveThousand)
{
    const QString message(97, QLatin1Char('m'));
    qsizetype previous = 0;
    int cuts = 0;
    for (int i = 0; i < 200; ++i) {
        // An entry is 112 to 114 characters long with its time, so the limit is first passed at
        // about the 45th message and again after roughly every nine more.
        console.Log(message + QString::number(i), {}, LogType::Message);
        const qsizetype length = console.myLog().size();
        ASSERT_LE(length, DebugLog::maxLength) << i;
        // The text shrinks only by a cut, which must take the oldest end and leave the new message
        // whole in front.
        if (length < previous) {
            ++cuts;
            EXPECT_EQ(length, DebugLog::keptLength) << i;
            EXPECT_TRUE(console.myLog().startsWith(message + QString::number(i) + QLatin1Char('\n')));
        }
        previous = length;
    }
    EXPECT_GE(cuts, 2);
}

TEST_F(Console, EveryConsoleSharesTheTextAndTakesEveryType)
{
    Log log;
    console.enable(log);
    // Never enabled itself, yet it shows the message and signals the change once.
    DebugLog other(clock);
    QSignalSpy changed(&other, &DebugLog::myLogChanged);
    logs::assertion(QStringLiteral("assert"));
    EXPECT_TRUE(other.myLog().startsWith(QStringLiteral("assert\n [9:5:3] --> ")));
    EXPECT_EQ(changed.count(), 1);

    console.disable();
    logs::message(QStringLiteral("unseen"));
    EXPECT_FALSE(other.myLog().contains(QStringLiteral("unseen")));
}

} // namespace
