/*
 * Ties the slider, the held keys and the background handler's brightness together. Key and panel
 * events meet in keysChanged, which starts or stops a repeating timer; its ticks run frameStep,
 * which hands the stepped value to setValue. A dragged slider enters at setValue directly.
 */
#include "Scripts/Shell/BrightnessControl.h"

#include "platform/Keyboard.h"
#include "platform/Screen.h"

#include <cmath>

BrightnessControl::BrightnessControl(Peers peers, QObject* parent)
    : QObject(parent), m_p(peers), m_frames(peers.clock)
{
    m_frames.setRepeating(true);
    connect(&m_frames, &Timer::timeout, this, &BrightnessControl::frameStep);
    connect(&m_p.keyboard, &Keyboard::pressed, this, &BrightnessControl::keysChanged);
    connect(&m_p.keyboard, &Keyboard::released, this, &BrightnessControl::keysChanged);
    // Each showing of the panel starts from the brightness of that moment.
    connect(&m_p.main, &PhoneState::changed, this, [this, shown = false]() mutable {
        // The flag kept in the lambda lets only the change from hidden to shown reload the value,
        // not other state changes while the panel is open.
        if (m_p.main.BrightnessCanvas && !shown) {
            m_value = m_p.backgroundHandler.brightness();
            emit valueChanged();
        }
        shown = m_p.main.BrightnessCanvas;
        keysChanged();
    });
}

void BrightnessControl::setValue(double value)
{
    value = std::clamp(value, 0.0, 1.0);
    // Both are compared, since the handler's brightness can change while the slider's value stays
    // the same.
    if (value == m_value && value == m_p.backgroundHandler.brightness())
        return;
    m_value = value;
    m_p.backgroundHandler.setBrightness(value);
    m_p.backgroundHandler.startBrightness = value;
    emit valueChanged();
}

void BrightnessControl::keysChanged()
{
    const bool held = m_p.keyboard.isHeld(Qt::Key_1) || m_p.keyboard.isHeld(Qt::Key_2);
    const bool active = held && m_p.main.BrightnessCanvas && m_p.main.brightnessControl;
    if (active && !m_frames.isActive()) {
        frameStep(); // the frame of the press moves the slider already
        // At 60 frames a second this gives 1000 / 60 = 16 ms; a rate of 0 counts as 1, which
        // avoids a division by zero.
        m_frames.start(1000 / std::max(1, m_p.screen.targetFrameRate()));
    } else if (!active) {
        m_frames.stop();
    }
}

void BrightnessControl::frameStep()
{
    if (!m_p.main.BrightnessCanvas || !m_p.main.brightnessControl) {
        m_frames.stop();
        return;
    }
    double next = m_value;
    if (m_p.keyboard.isHeld(Qt::Key_1) && next > 0)
        next -= 0.01;
    if (m_p.keyboard.isHeld(Qt::Key_2) && next < 1)
        next += 0.01;
    // Whole hundredths, so that a long hold ends exactly at either end.
    setValue(std::round(next * 100) / 100);
}
