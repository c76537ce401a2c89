// The call timer: a tick at once when the call connects and one a second, shown only while the
// phone app is on show, ending at the first tick after the call.

#include "tests/Controller/MainFixture.h"
#include "tests/support/ManualClock.h"

#include <gtest/gtest.h>

using Fixture = MainFixture<testing_support::ManualClock>;

TEST(CallTimer, CountsEverySecondWhileTheCallLasts)
{
    Fixture f;
    std::vector<double> shown;
    QObject::connect(&f.main, &MAIN::displayTime, [&shown](double seconds) { shown.push_back(seconds); });
    f.main.phone_activeCall = true;
    f.main.PhoneCanvas = true;
    f.main.StartCallTimer(0);
    EXPECT_EQ(shown, (std::vector<double>{1}));
    f.clock.advance(2500);
    EXPECT_EQ(shown, (std::vector<double>{1, 2, 3}));
    EXPECT_DOUBLE_EQ(f.main.timerSaveFloat, 3);

    // Off screen it counts on without showing.
    f.main.PhoneCanvas = false;
    f.clock.advance(1000);
    EXPECT_EQ(shown.size(), 3u);
    EXPECT_DOUBLE_EQ(f.main.timerSaveFloat, 4);

    f.main.phone_activeCall = false;
    f.clock.advance(5000);
    EXPECT_DOUBLE_EQ(f.main.timerSaveFloat, 4);
    EXPECT_FALSE(f.clock.hasPendingTimers()) << "the routine ends at its next tick";
}
