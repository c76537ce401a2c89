/*
 * Turns a spectrum into bar heights while it is open, and drops what arrives before opening or
 * after closing.
 */
#include "Scripts/Shell/AudioVisualizer.h"

#include <algorithm>
#include <cmath>

AudioVisualizer::AudioVisualizer(QObject* parent) : QObject(parent) {}

void AudioVisualizer::setGain(double gain)
{
    gain = std::clamp(gain, minGain, maxGain);
    if (gain == m_gain)
        return;
    m_gain = gain;
    emit gainChanged();
}

void AudioVisualizer::OpenVisualizer()
{
    // Made flat: without a microphone they stay so.
    m_heights = QList<qreal>(barCount, 0.0);
    m_open = true;
    emit openChanged();
    emit heightsChanged();
}

void AudioVisualizer::CloseVisualizer()
{
    m_heights.clear();
    const bool wasOpen = std::exchange(m_open, false);
    if (wasOpen)
        emit openChanged();
    emit heightsChanged();
}

void AudioVisualizer::show(const std::vector<float>& spectrum)
{
    // While closed, m_heights may be empty and must not be indexed.
    if (!m_open)
        return;
    for (int i = 0; i < barCount; ++i) {
        const float level = std::size_t(i) < spectrum.size() ? spectrum[std::size_t(i)] : 0.0f;
        // At a gain of 200 a level of 0.25 gives a height of 100; a negative level counts as 0,
        // which keeps the root valid.
        m_heights[i] = m_gain * std::sqrt(std::max(0.0f, level));
    }
    emit heightsChanged();
}
