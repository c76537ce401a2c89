#pragma once
// The lock screen: a slide to unlock and, when the profile asks for it, a PIN pad whose four
// digits are compared with the profile's PIN.

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/ScreenSwitch.h"
#include "Scripts/Shell/BigClock.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class LockScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    Q_PROPERTY(bool isOn READ isOn NOTIFY changed)
    Q_PROPERTY(bool unlockSlider READ unlockSlider NOTIFY changed)
    Q_PROPERTY(bool pinStage READ pinStage NOTIFY changed)
    Q_PROPERTY(double unlocksliderValue READ unlocksliderValue WRITE setUnlocksliderValue NOTIFY changed)
    Q_PROPERTY(QString pinString READ pinString NOTIFY changed)
    Q_PROPERTY(bool tryAgain READ tryAgain NOTIFY changed)
public:
    LockScreen(PhoneState& main, ScreenSwitch& screens, BigClock& bigClock, QObject* parent = nullptr);

    bool isOn() const { return m_isOn; }
    bool unlockSlider() const { return m_unlockSlider; }
    // The PIN pad is drawn: past the slide with a PIN lock.
    bool pinStage() const { return m_isOn && !m_unlockSlider && m_main.lockscreenValue == 1; }
    double unlocksliderValue() const { return m_sliderValue; }
    const QString& pinString() const { return m_pinString; }
    const QString& actPinString() const { return m_actPinString; }
    bool tryAgain() const { return m_tryAgain; }
    // The screen name that shows the lock again in the stage it stands in.
    QString stageScreen() const
    {
        return m_unlockSlider ? QStringLiteral("Lockscreen") : QStringLiteral("LockscreenPin");
    }

    // Set by the screen switch.
    void setOn(bool on);
    void setUnlockSlider(bool slideStage);
    void setTryAgain(bool tryAgain);

    // The slide control; at its end (100) the slide stage is over.
    void setUnlocksliderValue(double value);
    // A key of the PIN pad.
    Q_INVOKABLE void pressDigit(int digit);

signals:
    void changed();

private:
    // What follows the slide stage: unlock at once without a PIN, else wait for the pad.
    void afterSlide();
    void unlock();

    PhoneState& m_main;
    ScreenSwitch& m_screens;
    BigClock& m_bigClock;
    bool m_isOn = false;
    bool m_unlockSlider = true;
    double m_sliderValue = 0;
    QString m_pinString;
    QString m_actPinString;
    bool m_tryAgain = false;
};
