#include "platform/Screen.h"

#include "platform/Device.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

// On a desktop these reach no device: a window has no sleep of its own to hold off and draws at
// the display's pace, so the frame rate is kept for the per-frame steps that read it.
void Screen::keepScreenOn()
{
    device::keepScreenOn(true);
}

void Screen::setTargetFrameRate(int framesPerSecond)
{
    m_frameRate = framesPerSecond > 0 ? framesPerSecond : 60;
    device::setPreferredRefreshRate(m_frameRate);
}

void Screen::setBrightness(double value)
{
    m_brightness = std::clamp(value, 0.0, 1.0);
    m_dimsItself = m_setWindowBrightness ? m_setWindowBrightness(m_brightness)
                                         : device::setWindowBrightness(m_brightness);
}

double Screen::refreshRate() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->refreshRate() : 60.0;
}
