// The spectrum that the recorder's bars are drawn from: a tone lands in its own bin at its own
// level, silence reads nothing, and a short window counts as preceded by silence.

#include "platform/Spectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
std::vector<float> tone(double cyclesPerWindow, float amplitude, int count = Spectrum::samples)
{
    std::vector<float> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        samples[std::size_t(i)] =
            amplitude * float(std::sin(2 * std::numbers::pi * cyclesPerWindow * i / Spectrum::samples));
    return samples;
}
} // namespace

TEST(Spectrum, ATonePeaksInItsBinAtItsLevel)
{
    Spectrum spectrum;
    for (int bin : {3, 9, 31, 200}) {
        spectrum.compute(tone(bin, 0.5f));
        const std::vector<float>& levels = spectrum.levels();
        ASSERT_EQ(levels.size(), 512u);
        const auto peak = std::max_element(levels.begin(), levels.end()) - levels.begin();
        EXPECT_EQ(peak, bin);
        EXPECT_NEAR(levels[std::size_t(bin)], 0.5, 0.01) << bin;
        // The window keeps the tone out of bins further off.
        EXPECT_LT(levels[std::size_t(bin + 3)], 0.001) << bin;
    }
    // Between two bins it shares itself between them.
    spectrum.compute(tone(9.5, 0.5f));
    EXPECT_NEAR(spectrum.levels()[9], spectrum.levels()[10], 0.01);
}

TEST(Spectrum, SilenceAndShortWindows)
{
    Spectrum spectrum;
    spectrum.compute(std::vector<float>(Spectrum::samples, 0.0f));
    for (float level : spectrum.levels())
        ASSERT_EQ(level, 0.0f);
    spectrum.compute({});
    EXPECT_EQ(spectrum.levels()[0], 0.0f);
    // Half a window of tone: quieter, but still in its bin.
    spectrum.compute(tone(20, 0.5f, Spectrum::samples / 2));
    const auto peak =
        std::max_element(spectrum.levels().begin(), spectrum.levels().end()) - spectrum.levels().begin();
    EXPECT_EQ(peak, 20);
    EXPECT_GT(spectrum.levels()[20], 0.1);
}
