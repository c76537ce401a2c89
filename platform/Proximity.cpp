#include "platform/Proximity.h"

#include <QGyroscope>
#include <QProximitySensor>

namespace {
// A reading that is not near counts as the sensor's far distance in centimetres.
constexpr float farDistance = 5;
} // namespace

Proximity::Proximity()
{
    if (!QSensor::sensorsForType(QProximitySensor::sensorType).isEmpty()) {
        m_sensor = new QProximitySensor(this);
        if (m_sensor->connectToBackend() && m_sensor->start()) {
            m_available = true;
            m_description = m_sensor->description();
            connect(m_sensor, &QSensor::readingChanged, this, [this] {
                if (const QProximityReading* reading = m_sensor->reading())
                    feed(reading->close() ? 0 : farDistance);
            });
        }
    }
    if (!QSensor::sensorsForType(QGyroscope::sensorType).isEmpty()) {
        auto* gyroscope = new QGyroscope(this);
        if (gyroscope->connectToBackend() && gyroscope->start())
            m_gyroscope = gyroscope;
        else
            delete gyroscope;
    }
}

Proximity::Proximity(StandIn, const QString& description) : m_available(true), m_description(description) {}

Proximity::~Proximity() = default;

std::unique_ptr<Proximity> Proximity::standIn(const QString& description)
{
    return std::unique_ptr<Proximity>(new Proximity(StandIn{}, description));
}

QString Proximity::gyroscopeDescription() const
{
    return m_gyroscope ? m_gyroscope->description() : QString();
}

void Proximity::feed(float distance)
{
    m_distance = distance;
    emit distanceChanged();
}
