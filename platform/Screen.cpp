#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

// A desktop window has no sleep of its own to hold off, and it draws at the display's pace;
// the frame rate is kept for the per-frame steps that read it.
void Screen::keepScreenOn() {}

void Screen::setTargetFrameRate(int framesPerSecond)
{
    m_frameRate = framesPerSecond > 0 ? framesPerSecond : 60;
}

void Screen::setBrightness(double value)
{
    m_brightness = std::clamp(value, 0.0, 1.0);
}

double Screen::refreshRate() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->refreshRate() : 60.0;
}
