// The battery's fill after the bar was recoloured for a light screen: the level colours stay,
// and a charged battery takes the bar's icon colour, so it never vanishes on white.

#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/Shell/STBar.h"

#include <gtest/gtest.h>

using namespace testing_support;

TEST(StatusBarColours, TheBatteryFillKeepsToItsLevelAndTheBar)
{
    PhoneDriver phone;
    STBar& bar = phone.scene().statusBar();
    struct Case {
        int skin;
        int level;
        QColor fill;
    } const cases[] = {
        {1, 80, QColor(0, 0, 0)},      {0, 80, QColor(255, 255, 255)}, {1, 25, QColor(0, 0, 0)},
        {1, 20, QColor(255, 225, 77)}, {1, 15, QColor(255, 77, 77)},
    };
    for (const Case& c : cases) {
        phone.scene().skinHandler().setActiveSkin(c.skin);
        phone.scene().main().batteryValue = c.level;
        bar.SetColors(QStringLiteral("white"));
        bar.SetBattery();
        EXPECT_EQ(bar.batteryFillColor, c.fill) << c.skin << " " << c.level;
        EXPECT_EQ(bar.iconColor, c.skin == 1 ? QColor(0, 0, 0) : QColor(255, 255, 255));
    }
}
