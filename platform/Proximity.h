#pragma once
// The device's proximity sensor and, only to report it, its gyroscope. A distance of 0 means
// something is near. A desktop has neither: the sensor is then unavailable and reports nothing.
// A stand-in for tests is available and takes its distances from `feed`.

#include <QObject>
#include <QString>

#include <memory>

class QProximitySensor;
class QGyroscope;

class Proximity : public QObject {
    Q_OBJECT
public:
    // Looks for the device's sensors and starts those it finds.
    Proximity();
    ~Proximity() override;
    static std::unique_ptr<Proximity> standIn(const QString& description);

    bool available() const { return m_available; }
    QString description() const { return m_description; }
    bool gyroscopeAvailable() const { return m_gyroscope != nullptr; }
    QString gyroscopeDescription() const;
    float distance() const { return m_distance; }

    void feed(float distance);

signals:
    void distanceChanged();

private:
    struct StandIn {};
    explicit Proximity(StandIn, const QString& description);

    QProximitySensor* m_sensor = nullptr;
    QGyroscope* m_gyroscope = nullptr;
    bool m_available = false;
    QString m_description;
    float m_distance = 5;
};
