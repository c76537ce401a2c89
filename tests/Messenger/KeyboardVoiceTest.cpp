// The pretend voice message: a counter on the clock in the input bar, and a voice bubble of the
// counted seconds that leaves the prepared chat where it was.

#include "tests/Messenger/KeyboardFakes.h"

#include "Scripts/Messenger/VoiceMessage.h"

#include <gtest/gtest.h>

using namespace keyboard_testing;
using Placed = FakeChatWindow::Placed;

TEST(KeyboardVoice, CountsMinutesAndSecondsOnTheClock)
{
    KeyboardFixture f;
    f.open(chat({"in:a", "out:b"}, false), 0);
    f.keyboard.voice();
    EXPECT_TRUE(f.keyboard.recording());
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("Sprachnachricht 00:00"));
    struct Step {
        int to;
        const char* shown;
    };
    for (const Step s :
         {Step{1, "00:01"}, Step{59, "00:59"}, Step{60, "01:00"}, Step{61, "01:01"}, Step{65, "01:05"}}) {
        // The steps name absolute seconds, so the time already passed is taken off: from 1 to 59
        // the clock moves 59000 - 1000 = 58000 ms.
        f.clock.advance(s.to * 1000 - f.clock.nowMs());
        EXPECT_EQ(f.keyboard.output(), QStringLiteral("Sprachnachricht ") + QLatin1String(s.shown))
            << s.to << " s";
    }
    EXPECT_EQ(VoiceMessage::minutesAndSeconds(600), QStringLiteral("10:00"));
}

TEST(KeyboardVoice, TheSecondPressPostsTheSecondsAndTheChatGoesOnAsPrepared)
{
    KeyboardFixture f;
    f.open(chat({"in:a", "out:Bin gleich da", "in:c"}, true), 0);
    f.keyboard.voice();
    f.clock.advance(65'000);
    f.keyboard.send();
    EXPECT_TRUE(f.window.placed.empty()) << "send does nothing while recording";
    // The chat is auto-typed, so the x key types B, the first letter of the prepared message,
    // behind the counter.
    f.keyboard.typeLetter(QStringLiteral("x"));
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("Sprachnachricht 01:05B")) << "keys type as usual";
    f.clock.advance(1000);
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("Sprachnachricht 01:06"))
        << "the next tick writes over them";

    // 65 seconds plus one more give the 66 in the bubble. It is placed at row 1 like a message,
    // yet the cursor stays at 0, so that row is still to be sent.
    f.keyboard.voice();
    EXPECT_EQ(f.window.placed, (std::vector<Placed>{{"out", "voice", false, 1, 66, "Sprachnachricht"}}));
    EXPECT_FALSE(f.keyboard.recording());
    EXPECT_TRUE(f.keyboard.output().isEmpty());
    EXPECT_EQ(f.window.cursor, 0) << "the voice message comes in addition to the chat";
    f.clock.advance(5000);
    EXPECT_TRUE(f.keyboard.output().isEmpty()) << "the counter has ended";

    // One key types a single letter, but an auto-typed send posts the whole prepared message,
    // however much of it stands in the bar.
    f.keyboard.typeLetter(QStringLiteral("x"));
    f.keyboard.send();
    ASSERT_EQ(f.window.placed.size(), 2u);
    EXPECT_EQ(f.window.placed[1].msg, QStringLiteral("Bin gleich da"));
}

TEST(KeyboardVoice, ARecordingStartedAgainCountsFromZero)
{
    KeyboardFixture f;
    f.open(chat({"in:a"}, false), 0);
    f.keyboard.voice();
    // Stopping at 2.5 s puts the second start between two full seconds of the clock. After 600 ms
    // the clock stands at 3.1 s, where a counter tied to the clock's own seconds would already
    // show 00:01; the right one changes at 3.5 s.
    f.clock.advance(2500);
    f.keyboard.voice();
    f.keyboard.voice();
    f.clock.advance(600);
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("Sprachnachricht 00:00"));
    f.clock.advance(400);
    EXPECT_EQ(f.keyboard.output(), QStringLiteral("Sprachnachricht 00:01"));
}
