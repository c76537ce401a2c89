/*
 * Counts every start, even during play, and ignores a stop while idle.
 */
#include "Scripts/Phone/CallRings.h"

void CallRings::StartCallBtnAnimations()
{
    m_playing = true;
    ++m_starts;
    emit changed();
}

void CallRings::StopCallBtnAnimations()
{
    if (!m_playing)
        return;
    m_playing = false;
    emit changed();
}
