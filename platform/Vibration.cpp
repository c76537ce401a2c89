/*
 * Notes each request in its fields before handing it to the device, so cancel() leaves the last
 * pattern readable.
 */
#include "platform/Vibration.h"

#include "platform/Device.h"

void Vibration::vibrate(std::vector<qint64> pattern, int repeatFrom)
{
    m_pattern = std::move(pattern);
    m_repeatFrom = repeatFrom;
    m_cancelled = false;
    ++m_started;
    device::vibrate(m_pattern, m_repeatFrom);
}

void Vibration::cancel()
{
    m_cancelled = true;
    device::cancelVibration();
}
