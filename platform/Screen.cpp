#include "platform/Screen.h"

// A desktop window has no sleep of its own to hold off, and it draws at the display's pace;
// the frame rate is kept for the per-frame steps that read it.
void Screen::keepScreenOn() {}

void Screen::setTargetFrameRate(int framesPerSecond)
{
    m_frameRate = framesPerSecond > 0 ? framesPerSecond : 60;
}
