/*
 * Drives the glide from an endless animation whose ticks become frame lengths for step().
 */
#include "Scripts/Core/SnapGlide.h"

#include <algorithm>
#include <cmath>

SnapGlide::SnapGlide(QObject* parent) : QObject(parent)
{
    connect(&m_frames, &QAbstractAnimation::stateChanged, this, &SnapGlide::runningChanged);
}

double SnapGlide::step(double offset, double target, double frameSeconds)
{
    // A 16 ms frame covers 0.16 of the way left; from 100 ms on the part is capped at 1, so a slow
    // frame cannot overshoot.
    const double part = std::clamp(frameSeconds * snapSpeed, 0.0, 1.0);
    const double next = offset + (target - offset) * part;
    // Returning the target itself lets frame() compare with == and stop.
    return std::abs(next - target) < 0.1 ? target : next;
}

void SnapGlide::start(double offset, double target)
{
    m_frames.stop();
    m_offset = offset;
    m_target = target;
    m_frames.begin();
}

void SnapGlide::stop()
{
    m_frames.stop();
}

void SnapGlide::frame(double seconds)
{
    m_offset = step(m_offset, m_target, seconds);
    emit moved(m_offset);
    if (m_offset == m_target)
        m_frames.stop();
}

void SnapGlide::Frames::updateCurrentTime(int ms)
{
    const int elapsed = ms - m_last;
    m_last = ms;
    if (elapsed > 0)
        m_glide.frame(elapsed / 1000.0);
}
