/*
 * Checks the arithmetic behind the menu's sizes, its colour steppers, its time wheel and its
 * wallpaper tiles. The functions are called without an object or a running phone and get their
 * whole input as arguments, so the table rows do not depend on each other.
 */
#include "Scripts/Menu/MenuMetrics.h"
#include "Scripts/templates/BGImagePickerPopup.h"
#include "Scripts/templates/BubbleColorPicker.h"
#include "Scripts/templates/TimeWheel.h"

#include <gtest/gtest.h>

TEST(MenuMetrics, DivideWholeNumbersBeforeTheyBecomeSizes)
{
    // 1600 / 35 is 45 as a whole number, and the next two font sizes are nine tenths of the one
    // before: 40.5 and 36.45. The width 684 is 720 less a twentieth, 36.
    const MenuMetrics small = MenuMetrics::forScreen(720, 1600);
    EXPECT_DOUBLE_EQ(small.fontSize_h, 45);
    EXPECT_DOUBLE_EQ(small.fontSize_p, 40.5);
    EXPECT_DOUBLE_EQ(small.fontSize_r, 36.45);
    EXPECT_EQ(small.btnVector, QSizeF(684, 106));
    EXPECT_EQ(small.info_headPanelVector, QSizeF(684, 106));
    EXPECT_EQ(small.info_rowElementVector, QSizeF(684, 123));
    EXPECT_EQ(small.info_toggleVector, QSizeF(53, 53));
    EXPECT_EQ(small.info_pictureVector, QSizeF(133, 133));
    EXPECT_DOUBLE_EQ(small.info_inputFieldVector.width(), 380);
    EXPECT_DOUBLE_EQ(small.info_inputFieldVector.height(), 84.8);
    EXPECT_DOUBLE_EQ(small.info_buttonVector.width(), 342);
    EXPECT_DOUBLE_EQ(small.info_timeSlotVector.width(), 171);
    EXPECT_DOUBLE_EQ(small.info_timeSlotVector.height(), 41);
    EXPECT_EQ(small.info_timeScrollviewVector, QSizeF(171, 123));
    EXPECT_EQ(small.info_BGImagePickerPanelVector, QSizeF(180, 180));
    EXPECT_DOUBLE_EQ(small.titleHeight, 200);

    // 2400 / 35 is 68 as a whole number, not 68.57.
    const MenuMetrics large = MenuMetrics::forScreen(1080, 2400);
    EXPECT_DOUBLE_EQ(large.fontSize_h, 68);
    EXPECT_DOUBLE_EQ(large.fontSize_p, 61.2);
    EXPECT_DOUBLE_EQ(large.fontSize_r, 55.08);
    EXPECT_EQ(large.btnVector, QSizeF(1026, 160));
}

TEST(BubbleColorPicker, StepsWrapAtBothEndsOfThePalette)
{
    // A step back from 0 must give 20, where a bare % would leave -1. An empty palette gives 0 and
    // must not be divided by.
    struct Case {
        int index, by, size, expected;
    } cases[] = {
        {20, 1, 21, 0}, {0, -1, 21, 20}, {17, 1, 21, 18}, {18, -1, 21, 17}, {3, 1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BubbleColorPicker::step(c.index, c.by, c.size), c.expected)
            << c.index << " by " << c.by << " of " << c.size;
}

TEST(TimeWheel, RestsOnTheNearestSlotAndOnTheLowerOneHalfway)
{
    // Slot 7 rests at 287 and slot 8 at 328, so 307.5 is exactly halfway and stays at 7. Offsets
    // beyond either end are held to 0 and 23.
    struct Case {
        double offset;
        int expected;
    } cases[] = {{0, 0}, {7 * 41 + 20.5, 7}, {7 * 41 + 20.6, 8}, {7 * 41 - 20, 7}, {-100, 0}, {99 * 41, 23}};
    for (const Case& c : cases)
        EXPECT_EQ(TimeWheel::slotAt(c.offset, 41, 24), c.expected) << c.offset;
    EXPECT_EQ(TimeWheel::slotAt(10, 41, 0), -1);
    EXPECT_EQ(TimeWheel::label(5), QStringLiteral("05"));
}

TEST(BGImagePickerPopup, APictureNarrowerThanItsTileIsWidenedAndAnyOtherKeepsItsSize)
{
    // 109 is widened three times to 327, and its height of 200 grows to 600 with it. A picture
    // without a size takes the tile's, as no factor can be had from a width of 0.
    const QSizeF tile(327, 180);
    struct Case {
        QSizeF picture, shown;
    } cases[] = {
        {{1080, 2400}, {1080, 2400}}, {{327, 100}, {327, 100}}, {{109, 200}, {327, 600}}, {{0, 0}, tile}};
    for (const Case& c : cases)
        EXPECT_EQ(BGImagePickerPopup::pictureSize(tile, c.picture), c.shown) << c.picture.width();
}
