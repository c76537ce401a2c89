/*
 * Copies the time and date texts and the display switches from the phone state; a changed switch
 * shows only after the next SetClockStatus.
 */
#include "Scripts/Shell/BigClock.h"

BigClock::BigClock(const PhoneState& main, int screenHeight, QObject* parent)
    : QObject(parent), m_main(main), m_screenHeight(screenHeight)
{
    UpdateClock();
}

void BigClock::UpdateClock()
{
    m_clockText = m_main.timeString;
    m_dateText = m_main.dateString;
    emit changed();
}

void BigClock::SetClockStatus(bool active)
{
    m_visible = active;
    m_showTime = m_main.bigClockToggle;
    m_showDate = m_main.dateToggle;
    emit changed();
}
