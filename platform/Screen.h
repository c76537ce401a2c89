#pragma once
// The device's screen: its size in pixels, staying awake, the frame pace and the brightness.

#include <QSize>

class Screen {
public:
    explicit Screen(QSize size) : m_size(size) {}

    QSize size() const { return m_size; }
    int width() const { return m_size.width(); }
    int height() const { return m_size.height(); }

    void keepScreenOn();
    void setTargetFrameRate(int framesPerSecond);
    int targetFrameRate() const { return m_frameRate; }
    // The display's own refresh rate in frames per second.
    double refreshRate() const;
    // From 0 (darkest) to 1. A desktop window shows it as a dimming layer over the phone.
    double brightness() const { return m_brightness; }
    void setBrightness(double value);

private:
    QSize m_size;
    int m_frameRate = 60;
    double m_brightness = 1.0;
};
