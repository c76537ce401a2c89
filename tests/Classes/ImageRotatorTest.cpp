#include "Scripts/Classes/ImageRotator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// A 4x2 picture whose every pixel has a colour of its own.
QImage numbered()
{
    QImage image(4, 2, QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, qRgba(10 * x, 100 + 50 * y, 7, 255));
    return image;
}
} // namespace

TEST(ImageRotator, ZeroDegreesGivesTheSourceBack)
{
    const QImage source = numbered();
    EXPECT_EQ(ImageRotator::RotateImage(source, 0), source);
}

TEST(ImageRotator, KeepsTheSizeAndClearsWhatFallsOutside)
{
    const QImage turned = ImageRotator::RotateImage(numbered(), 90);
    ASSERT_EQ(turned.size(), QSize(4, 2));
    int transparent = 0;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            transparent += qAlpha(turned.pixel(x, y)) == 0;
    // A wide picture turned a quarter keeps only the pixels near its centre.
    EXPECT_GT(transparent, 0);
    EXPECT_LT(transparent, 8);
}

TEST(ImageRotator, HalfTurnMirrorsAboutTheCentre)
{
    // With w2 = 2 and h2 = 1 the half turn maps x to 4 - x and the bottom-up row y to 2 - y;
    // only the source column 0 (as x = 4 falls outside) and the row y = 0 (to y = 2) are lost.
    const QImage turned = ImageRotator::RotateImage(numbered(), 180);
    const QImage source = numbered();
    // Destination (x = 1, bottom-up y = 1, which is the top row) takes source (3, bottom-up 1).
    EXPECT_EQ(turned.pixel(1, 0), source.pixel(3, 0));
    EXPECT_EQ(qAlpha(turned.pixel(0, 0)), 0);
}

TEST(ImageRotator, RotatedSizeIsTheTurnedBoundingBox)
{
    struct Case {
        double angle;
        QSizeF expected;
    } const cases[] = {{0, {40, 30}},
                       {90, {30, 40}},
                       {-90, {30, 40}},
                       {180, {40, 30}},
                       {45, {70 / std::sqrt(2.0), 70 / std::sqrt(2.0)}}};
    for (const Case& c : cases) {
        const QSizeF box = ImageRotator::GetRotatedSize({40, 30}, c.angle);
        EXPECT_NEAR(box.width(), c.expected.width(), 1e-9) << c.angle;
        EXPECT_NEAR(box.height(), c.expected.height(), 1e-9) << c.angle;
    }
}
