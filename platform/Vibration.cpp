#include "platform/Vibration.h"

void Vibration::vibrate(std::vector<qint64> pattern, int repeatFrom)
{
    m_pattern = std::move(pattern);
    m_repeatFrom = repeatFrom;
    m_cancelled = false;
    ++m_started;
}

void Vibration::cancel()
{
    m_cancelled = true;
}
