/*
 * Checks the blur from its parts up to the switch that starts it. The box sizes and the horizontal
 * pass are tested on plain numbers, the latter against a slower-to-read but explicit running sum
 * kept here. Whole pictures then show that flat colour survives, that edges are repeated when the
 * radius exceeds the picture, and that switching on gives the same result as one direct call.
 */
#include "Scripts/Shell/ParallelGaussianBlur.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// The horizontal pass written out in its three stretches, as a reference for radii that fit.
std::vector<int> referenceRows(const std::vector<int>& in, int w, int h, int r)
{
    std::vector<int> out(in.size());
    const double f = 1.0 / (2 * r + 1);
    for (int y = 0; y < h; ++y) {
        int t = y * w, l = t, p = t + r;
        const int first = in[t], last = in[t + w - 1];
        // The sum starts as the window centred one pixel before the row: r + 1 copies of the first
        // pixel and the first r pixels. The first step then adds in[r] and drops one copy, which
        // gives the window of pixel 0.
        long long sum = (r + 1) * first;
        for (int j = 0; j < r; ++j)
            sum += in[t + j];
        for (int j = 0; j <= r; ++j, ++t)
            sum += in[p++] - first, out[t] = int(std::nearbyint(sum * f));
        // The three stretches write r + 1, w - 2r - 1 and r pixels, w in all. This needs 2r + 1 <=
        // w; at w = 17 and r = 8 the middle one is empty.
        for (int j = r + 1; j < w - r; ++j, ++t)
            sum += in[p++] - in[l++], out[t] = int(std::nearbyint(sum * f));
        for (int j = w - r; j < w; ++j, ++t)
            sum += last - in[l++], out[t] = int(std::nearbyint(sum * f));
    }
    return out;
}
} // namespace

TEST(ParallelGaussianBlur, BoxSizesForWholeSigmas)
{
    EXPECT_EQ(ParallelGaussianBlur::boxesForGauss(1, 3), (std::vector<int>{1, 1, 3}));
    // The variances (b * b - 1) / 12 of the boxes should add up to sigma squared, 16. The sizes 7,
    // 7, 9 give 176 / 12 and 7, 9, 9 give 208 / 12, equally far off; the tie goes to two small
    // boxes.
    EXPECT_EQ(ParallelGaussianBlur::boxesForGauss(4, 3), (std::vector<int>{7, 7, 9}));
}

TEST(ParallelGaussianBlur, HorizontalPassMatchesTheRunningSum)
{
    const int w = 17, h = 3;
    std::vector<int> in(std::size_t(w * h));
    for (std::size_t i = 0; i < in.size(); ++i)
        in[i] = int((i * 37) % 256);
    // From no blur at all to 8, the widest radius the reference can handle on 17 pixels.
    for (int r : {0, 1, 3, 8}) {
        std::vector<int> out(in.size());
        ParallelGaussianBlur::boxBlurH_4(in, out, w, h, r);
        EXPECT_EQ(out, referenceRows(in, w, h, r)) << "radius " << r;
    }
}

TEST(ParallelGaussianBlur, UniformPictureStaysTheSame)
{
    QImage image(40, 30, QImage::Format_RGBA8888);
    image.fill(QColor(10, 200, 90, 255));
    const QImage before = image.copy();
    ParallelGaussianBlur blur;
    blur.Radial = 3;
    blur.GaussianBlur(image);
    EXPECT_EQ(image, before);
}

TEST(ParallelGaussianBlur, RadiusWiderThanThePictureRepeatsTheEdges)
{
    // A two-pixel picture blurred far beyond its width: the edges repeat, nothing is read outside.
    QImage image(2, 2, QImage::Format_RGBA8888);
    image.fill(Qt::black);
    image.setPixelColor(0, 0, Qt::white);
    ParallelGaussianBlur blur;
    blur.Radial = 6;
    blur.GaussianBlur(image);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            const QColor c = image.pixelColor(x, y);
            EXPECT_GT(c.red(), 0);
            EXPECT_LT(c.red(), 255);
            EXPECT_EQ(c.alpha(), 255);
        }
}

TEST(ParallelGaussianBlur, SwitchingOnBlursItsPictureOnceAndWithoutOneDoesNothing)
{
    ParallelGaussianBlur idle;
    idle.switchOn();
    EXPECT_TRUE(idle.Tex2D.isNull());
    EXPECT_EQ(idle.TimeUsedMilliseconds, 0);

    QImage picture(24, 16, QImage::Format_ARGB32);
    picture.fill(Qt::black);
    for (int y = 0; y < 16; ++y)
        picture.setPixelColor(12, y, Qt::white);
    // The expected picture has been blurred once with the same radius, so a second blur in
    // switchOn would spread the line further and fail the comparison.
    QImage expected = picture.copy();
    ParallelGaussianBlur reference;
    reference.Radial = 2;
    reference.GaussianBlur(expected);

    ParallelGaussianBlur blur;
    blur.Radial = 2;
    blur.Tex2D = picture;
    blur.switchOn();
    EXPECT_EQ(blur.Tex2D, expected);
    EXPECT_NE(blur.Tex2D.pixelColor(11, 8), QColor(Qt::black)) << "the white line spreads";
    EXPECT_EQ(picture.pixelColor(11, 8), QColor(Qt::black)) << "a copy handed over stays as it was";
    EXPECT_GT(blur.TimeUsedMilliseconds, 0);
}
