#pragma once
// The device's screen: its size in pixels, staying awake, the frame pace and the brightness.

#include <QSize>

#include <functional>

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
    // From 0 (darkest) to 1. A phone sets it on its window; a desktop window, which cannot,
    // shows it as a dimming layer over the phone.
    double brightness() const { return m_brightness; }
    void setBrightness(double value);
    // Whether the device took the last brightness on its window, so that nothing else dims.
    bool dimsItself() const { return m_dimsItself; }
    // Where the brightness goes; answers whether the device took it.
    void setWindowBrightness(std::function<bool(double)> setter)
    {
        m_setWindowBrightness = std::move(setter);
    }

private:
    QSize m_size;
    int m_frameRate = 60;
    double m_brightness = 1.0;
    bool m_dimsItself = false;
    std::function<bool(double)> m_setWindowBrightness;
};
