/*
 * Turns the newest samples of a sound into band levels through a windowed real FFT: the
 * constructor fixes the Hann curve, compute() weights, transforms and scales, and the result stays
 * in m_levels until the next compute() or clear().
 */
#include "platform/Spectrum.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <numbers>

struct Spectrum::Fft {
    kiss_fftr_cfg config = kiss_fftr_alloc(samples, 0, nullptr, nullptr);
    std::vector<float> input = std::vector<float>(samples);
    // A real transform of 1024 samples writes 513 values; the last, at half the sample rate, gets
    // no level.
    std::vector<kiss_fft_cpx> output = std::vector<kiss_fft_cpx>(bins + 1);
    ~Fft() { kiss_fftr_free(config); }
};

Spectrum::Spectrum() : m_fft(std::make_unique<Fft>()), m_hann(samples), m_levels(bins, 0.0f)
{
    for (int i = 0; i < samples; ++i)
        m_hann[i] = 0.5f * (1.0f - std::cos(2.0f * std::numbers::pi_v<float> * i / (samples - 1)));
}

Spectrum::~Spectrum() = default;

void Spectrum::compute(std::span<const float> window)
{
    std::vector<float>& input = m_fft->input;
    // With 300 values given, silent is 724: entries 0 to 723 become zero and the sound ends at
    // entry 1023. A longer window gives only its last 1024 values.
    const std::size_t taken = std::min<std::size_t>(window.size(), samples);
    const std::size_t silent = samples - taken;
    std::fill(input.begin(), input.begin() + long(silent), 0.0f);
    for (std::size_t i = 0; i < taken; ++i)
        input[silent + i] = window[window.size() - taken + i] * m_hann[silent + i];
    kiss_fftr(m_fft->config, input.data(), m_fft->output.data());
    // A tone of amplitude A in the middle of a bin gives A times half the window's sum.
    const float scale = 2.0f / (0.5f * samples);
    for (int k = 0; k < bins; ++k) {
        const kiss_fft_cpx& c = m_fft->output[std::size_t(k)];
        m_levels[std::size_t(k)] = std::sqrt(c.r * c.r + c.i * c.i) * scale;
    }
}

void Spectrum::clear()
{
    std::fill(m_levels.begin(), m_levels.end(), 0.0f);
}
