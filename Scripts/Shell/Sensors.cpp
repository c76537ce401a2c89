#include "Scripts/Shell/Sensors.h"

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/ScreenSwitch.h"
#include "platform/Log.h"
#include "platform/Proximity.h"

Sensors::Sensors(PhoneState& main, ScreenSwitch& screens, Proximity& proximity, bool logTrace,
                 QObject* parent)
    : QObject(parent), m_main(main), m_screens(screens), m_proximity(proximity), m_logTrace(logTrace)
{
    connect(&m_proximity, &Proximity::distanceChanged, this, &Sensors::checkProximity);
}

void Sensors::AddProximitySensor()
{
    sensorAvailable = m_proximity.available();
    logString = sensorAvailable ? QStringLiteral("Found proximity sensor: ") + m_proximity.description()
                                : QStringLiteral("No proximity sensor found!");
    logString += m_proximity.gyroscopeAvailable()
                     ? QStringLiteral(" / Gyroscope found: ") + m_proximity.gyroscopeDescription()
                     : QStringLiteral(" / No gyroscope found!");
    logs::message(logString);
}

void Sensors::setArmed(bool armed)
{
    m_armed = armed;
    checkProximity();
}

void Sensors::checkProximity()
{
    if (!sensorAvailable || !m_main.useSensors || !m_armed)
        return;
    const float distance = m_proximity.distance();
    if (distance == 0.0f) {
        if (!switched) {
            m_main.set(&PhoneState::blackscreenIsOn, true);
            m_screens.ShowMenu(QStringLiteral("Blackscreen"), true);
            switched = true;
            logs::message(QStringLiteral("Switched: True"));
        }
    } else if (switched) {
        m_main.set(&PhoneState::blackscreenIsOn, false);
        m_screens.ShowMenu(QStringLiteral("Blackscreen"), false);
        switched = false;
        logs::message(QStringLiteral("Switched: False"));
    }
    if (m_logTrace)
        logs::message(QStringLiteral("Proximity Distance: ") + QString::number(double(distance)));
}
