/*
 * Turns proximity readings into showing and hiding the black screen. Both a changed distance and
 * the frame timer end in the same check, which acts only when near or far differs from the last
 * switch, so repeated readings are harmless. The sensor has to be looked up before arming, since
 * without an available one the check gives up early.
 */
#include "Scripts/Shell/Sensors.h"

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/ScreenSwitch.h"
#include "platform/Log.h"
#include "platform/Proximity.h"
#include "platform/Screen.h"

Sensors::Sensors(Peers peers, bool logTrace, QObject* parent)
    : QObject(parent), m_p(peers), m_logTrace(logTrace), m_frames(peers.clock)
{
    m_frames.setRepeating(true);
    connect(&m_frames, &Timer::timeout, this, &Sensors::checkProximity);
    connect(&m_p.proximity, &Proximity::distanceChanged, this, [this] { followDistance(); });
}

void Sensors::AddProximitySensor()
{
    Proximity& proximity = m_p.proximity;
    sensorAvailable = proximity.available();
    logString = sensorAvailable ? QStringLiteral("Found proximity sensor: ") + proximity.description()
                                : QStringLiteral("No proximity sensor found!");
    logString += proximity.gyroscopeAvailable()
                     ? QStringLiteral(" / Gyroscope found: ") + proximity.gyroscopeDescription()
                     : QStringLiteral(" / No gyroscope found!");
    logs::message(logString);
}

void Sensors::setArmed(bool armed)
{
    m_armed = armed;
    // The interval is one frame in whole milliseconds, such as 16 at 60 frames per second; the
    // lower bound of 1 avoids a division by zero.
    if (m_armed && m_logTrace && sensorAvailable)
        m_frames.start(1000 / std::max(1, m_p.screen.targetFrameRate()));
    else
        m_frames.stop();
    // Something already near at arming may bring no change of distance, so the present reading is
    // checked at once.
    checkProximity();
}

void Sensors::checkProximity()
{
    if (followDistance() && m_logTrace)
        logs::message(QStringLiteral("Proximity Distance: ") +
                      QString::number(double(m_p.proximity.distance())));
}

bool Sensors::followDistance()
{
    if (!sensorAvailable || !m_p.main.useSensors || !m_armed)
        return false;
    // Only a distance of exactly zero counts as near.
    const bool near = m_p.proximity.distance() == 0.0f;
    if (near && !switched) {
        m_p.main.set(&PhoneState::blackscreenIsOn, true);
        m_p.screens.ShowMenu(QStringLiteral("Blackscreen"), true);
        switched = true;
        logs::message(QStringLiteral("Switched: True"));
    } else if (!near && switched) {
        m_p.main.set(&PhoneState::blackscreenIsOn, false);
        m_p.screens.ShowMenu(QStringLiteral("Blackscreen"), false);
        switched = false;
        logs::message(QStringLiteral("Switched: False"));
    }
    return true;
}
