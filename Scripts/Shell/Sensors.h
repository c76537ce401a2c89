#pragma once
// The proximity sensor's black screen: while a connected call has armed it and the profile's
// automatic black screen is on, something near blanks the screen and its going away brings the
// screen back.

#include "platform/Timer.h"

#include <QObject>
#include <QString>

class Clock;
class PhoneState;
class Proximity;
class Screen;
class ScreenSwitch;

class Sensors : public QObject {
    Q_OBJECT
public:
    struct Peers {
        PhoneState& main;
        ScreenSwitch& screens;
        Proximity& proximity;
        Clock& clock;
        const Screen& screen;
    };
    // With `logTrace` the distance is logged in every frame while the sensor is armed.
    Sensors(Peers peers, bool logTrace, QObject* parent = nullptr);

    // Finds the sensors and logs what it found.
    void AddProximitySensor();
    // Armed from the moment a call is connected until it ends.
    void setArmed(bool armed);
    // One frame's look at the sensor.
    void checkProximity();

    bool sensorAvailable = false;
    bool switched = false;
    QString logString;

private:
    // Blanks or brings back the screen by the last distance; false while not armed.
    bool followDistance();

    Peers m_p;
    bool m_logTrace;
    bool m_armed = false;
    // Frames are counted only for the trace: a new reading switches at once by itself.
    Timer m_frames;
};
