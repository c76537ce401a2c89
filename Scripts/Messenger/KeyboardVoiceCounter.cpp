#include "Scripts/Messenger/KeyboardVoiceCounter.h"

KeyboardVoiceCounter::KeyboardVoiceCounter(Clock& clock, QObject* parent) : QObject(parent), m_timer(clock)
{
    m_timer.setRepeating(true);
    connect(&m_timer, &Timer::timeout, this, &KeyboardVoiceCounter::tick);
}

void KeyboardVoiceCounter::start()
{
    m_seconds = 0;
    m_text = format(0);
    m_timer.start(1000);
    emit ticked(m_text);
}

int KeyboardVoiceCounter::stop()
{
    m_timer.stop();
    return m_seconds;
}

QString KeyboardVoiceCounter::format(int seconds)
{
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

void KeyboardVoiceCounter::tick()
{
    ++m_seconds;
    m_text = format(m_seconds);
    emit ticked(m_text);
}
