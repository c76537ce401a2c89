#include "Scripts/Shell/LockScreen.h"

LockScreen::LockScreen(PhoneState& main, ScreenSwitch& screens, BigClock& bigClock, QObject* parent)
    : QObject(parent), m_main(main), m_screens(screens), m_bigClock(bigClock)
{
}

void LockScreen::setOn(bool on)
{
    // Each locking starts with an empty PIN box, not with the digits of an entry left unfinished.
    if (on && !m_isOn) {
        m_pinString.clear();
        m_actPinString.clear();
        m_tryAgain = false;
    }
    m_isOn = on;
    // The lock screen always shows the big clock over it.
    if (on)
        m_bigClock.SetClockStatus(true);
    emit changed();
    afterSlide();
}

void LockScreen::setUnlockSlider(bool slideStage)
{
    m_unlockSlider = slideStage;
    emit changed();
    afterSlide();
}

void LockScreen::setTryAgain(bool tryAgain)
{
    m_tryAgain = tryAgain;
    emit changed();
}

void LockScreen::setUnlocksliderValue(double value)
{
    // The finger that reached the end lifts after the slide stage is over: where it lets go no
    // longer counts, so the next locking finds the control back at its start.
    if (!m_isOn || !m_unlockSlider)
        return;
    m_sliderValue = std::clamp(value, 0.0, 100.0);
    if (m_sliderValue == 100.0) {
        m_unlockSlider = false;
        m_sliderValue = 0;
        emit changed();
        afterSlide();
        return;
    }
    emit changed();
}

void LockScreen::pressDigit(int digit)
{
    if (!pinStage() || digit < 0 || digit > 9)
        return;
    m_pinString += QLatin1Char('*');
    m_actPinString += QString::number(digit);
    if (m_pinString.size() == 4) {
        if (m_actPinString == m_main.lsPassword) {
            m_pinString.clear();
            m_actPinString.clear();
            m_tryAgain = false;
            unlock();
            return;
        }
        m_tryAgain = true;
        m_pinString.clear();
        m_actPinString.clear();
    }
    emit changed();
}

void LockScreen::afterSlide()
{
    if (m_isOn && !m_unlockSlider && m_main.lockscreenValue == 0)
        unlock();
}

void LockScreen::unlock()
{
    m_screens.ShowMenu(QStringLiteral("Lockscreen"), false);
    m_main.set(&PhoneState::lockscreenIsOn, false);
    emit changed();
}
