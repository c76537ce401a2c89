/*
 * Moves a wheel's offset to its target over several frames. start sets both ends and runs the
 * frames; each frame covers a share of the way left, reports the new offset and stops the run on
 * arrival.
 */
#include "Scripts/templates/WheelGlide.h"

#include <algorithm>
#include <cmath>

WheelGlide::WheelGlide(QObject* parent) : QObject(parent)
{
    connect(&m_frames, &QAbstractAnimation::stateChanged, this, &WheelGlide::runningChanged);
}

double WheelGlide::step(double offset, double target, double frameSeconds)
{
    // At most the whole way, so a long frame lands on the target and not beyond it.
    const double part = std::clamp(frameSeconds * snapSpeed, 0.0, 1.0);
    const double next = offset + (target - offset) * part;
    // A share of the rest alone would keep falling short. Within 0.1 the target itself is
    // returned, which lets the exact comparison in frame() end the run.
    return std::abs(next - target) < 0.1 ? target : next;
}

void WheelGlide::start(double offset, double target)
{
    m_frames.stop();
    m_offset = offset;
    m_target = target;
    m_frames.begin();
}

void WheelGlide::stop()
{
    m_frames.stop();
}

void WheelGlide::frame(double seconds)
{
    m_offset = step(m_offset, m_target, seconds);
    emit moved(m_offset);
    if (m_offset == m_target)
        m_frames.stop();
}

void WheelGlide::Frames::updateCurrentTime(int ms)
{
    const int elapsed = ms - m_last;
    m_last = ms;
    if (elapsed > 0)
        m_glide.frame(elapsed / 1000.0);
}
