#pragma once
// The spectrum of the newest 1024 samples of a sound: 512 bins from 0 Hz up to half the sample
// rate, each the level of its band (a full-scale tone in the middle of a bin reads about 1),
// taken through a Hann window so that a tone does not smear over its neighbours.

#include <memory>
#include <span>
#include <vector>

class Spectrum {
public:
    static constexpr int bins = 512;
    static constexpr int samples = 2 * bins;

    Spectrum();
    ~Spectrum();

    // `window` holds `samples` values, oldest first; fewer are taken as preceded by silence.
    void compute(std::span<const float> window);
    const std::vector<float>& levels() const { return m_levels; }
    void clear();

private:
    struct Fft;
    std::unique_ptr<Fft> m_fft;
    std::vector<float> m_hann;
    std::vector<float> m_levels;
};
