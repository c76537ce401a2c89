#pragma once
// The proximity sensor's black screen: while a connected call has armed it and the profile's
// automatic black screen is on, something near blanks the screen and its going away brings the
// screen back.

#include <QObject>
#include <QString>

class PhoneState;
class Proximity;
class ScreenSwitch;

class Sensors : public QObject {
    Q_OBJECT
public:
    Sensors(PhoneState& main, ScreenSwitch& screens, Proximity& proximity, bool logTrace,
            QObject* parent = nullptr);

    // Finds the sensors and logs what it found.
    void AddProximitySensor();
    // Armed from the moment a call is connected until it ends.
    void setArmed(bool armed);
    void checkProximity();

    bool sensorAvailable = false;
    bool switched = false;
    QString logString;

private:
    PhoneState& m_main;
    ScreenSwitch& m_screens;
    Proximity& m_proximity;
    bool m_logTrace;
    bool m_armed = false;
};
