/*
 * Counts a recording's whole seconds on a repeating timer and announces each new text; start()
 * also announces zero at once, without waiting for the first tick.
 */
#include "Scripts/Messenger/KeyboardVoiceCounter.h"

#include "Scripts/Messenger/VoiceMessage.h"

KeyboardVoiceCounter::KeyboardVoiceCounter(Clock& clock, QObject* parent) : QObject(parent), m_timer(clock)
{
    m_timer.setRepeating(true);
    connect(&m_timer, &Timer::timeout, this, &KeyboardVoiceCounter::tick);
}

void KeyboardVoiceCounter::start()
{
    m_seconds = 0;
    m_text = VoiceMessage::minutesAndSeconds(0);
    m_timer.start(1000);
    emit ticked(m_text);
}

int KeyboardVoiceCounter::stop()
{
    // Count and text stay until the next start().
    m_timer.stop();
    return m_seconds;
}

void KeyboardVoiceCounter::tick()
{
    ++m_seconds;
    m_text = VoiceMessage::minutesAndSeconds(m_seconds);
    emit ticked(m_text);
}
