/*
 * Checks the controller without a window, each test on a fresh fixture that has already been
 * started. The tests set fields or call a method and then read the values derived from them, such
 * as the clock text and the bubble palette.
 */
#include "tests/Controller/MainFixture.h"

#include "Scripts/Core/BubblePalette.h"
#include "platform/Clock.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using Fixture = MainFixture<SystemClock>;

TEST(Main, ClockTextHasTwoDigitsEach)
{
    Fixture f;
    const struct {
        int hour, minute;
        // Two digits are a minimum, not a limit: 9 and 5 give 09:05, while 123 keeps all its
        // digits.
        const char* text;
    } cases[] = {{9, 5, "09:05"}, {10, 0, "10:00"}, {23, 59, "23:59"}, {7, 30, "07:30"}, {123, 7, "123:07"}};
    for (const auto& c : cases) {
        f.main.set(&MainFields::timeHour, c.hour);
        f.main.set(&MainFields::timeMinute, c.minute);
        EXPECT_EQ(f.main.timeString, QLatin1String(c.text));
    }
}

TEST(Main, PaletteIsTheDefaultsFollowedByTheCustomColours)
{
    Fixture f;
    f.main.UpdateColors();
    const QList<QColor> defaults = BubblePalette::defaults();
    ASSERT_GE(defaults.size(), 19);
    EXPECT_EQ(f.main.bubbleColors, defaults);

    // With three custom colours the palette grows by three, and the last one, half transparent,
    // must end the list with its alpha kept.
    f.main.customColors->items = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 0.5}};
    f.main.UpdateColors();
    ASSERT_EQ(f.main.bubbleColors.size(), defaults.size() + 3);
    EXPECT_EQ(f.main.bubbleColors.last(), QColor::fromRgbF(0, 0, 1, 0.5));
    // A stored index outside the palette shows the nearest colour.
    EXPECT_EQ(f.main.bubbleColor(500), f.main.bubbleColors.last());
    EXPECT_EQ(f.main.bubbleColor(-1), f.main.bubbleColors.first());
}

TEST(Main, GeneratedIdsAreFreshGuids)
{
    static const QRegularExpression guid(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$"));
    const QString first = MAIN::GenerateID();
    const QString second = MAIN::GenerateID();
    EXPECT_TRUE(guid.match(first).hasMatch()) << qPrintable(first);
    EXPECT_NE(first, second);
}

TEST(Main, StartFollowsTheDarkModeSwitchAndHidesTheOverlays)
{
    Fixture f;
    EXPECT_TRUE(f.main.darkModeCanvas);
    EXPECT_FALSE(f.main.LockCanvas);
    EXPECT_FALSE(f.main.MainMenuCanvas);
    EXPECT_FALSE(f.main.AlarmCanvas);
}

// While the menu is open isWriting is set, which keeps the operator's keys from acting; closing it
// has to clear the flag again.
TEST(Main, OperatorMenuTurnsTheKeysOffAndOn)
{
    Fixture f;
    f.main.ShowMainMenu(true);
    EXPECT_TRUE(f.main.MainMenuCanvas);
    EXPECT_TRUE(f.main.isWriting);
    f.main.ShowMainMenu(false);
    EXPECT_FALSE(f.main.MainMenuCanvas);
    EXPECT_FALSE(f.main.isWriting);
}
