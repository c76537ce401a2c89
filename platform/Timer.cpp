/*
 * Sets one deadline at a time on the Clock; start() withdraws a waiting one first.
 */
#include "platform/Timer.h"

#include "platform/Clock.h"

Timer::Timer(Clock& clock, QObject* parent) : QObject(parent), m_clock(clock) {}

Timer::~Timer()
{
    stop();
}

void Timer::start(int intervalMs)
{
    stop();
    m_interval = std::max(0, intervalMs);
    m_active = true;
    m_clock.arm(this, m_clock.nowMs() + m_interval);
}

void Timer::stop()
{
    if (!m_active)
        return;
    m_active = false;
    m_clock.disarm(this);
}

void Timer::fire()
{
    m_active = false;
    if (m_repeating) {
        // Armed before the signal, so that a slot's stop() or start() has the last word.
        m_active = true;
        m_clock.arm(this, m_clock.nowMs() + std::max(1, m_interval));
    }
    emit timeout();
}
