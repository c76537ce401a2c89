#pragma once
// A single-shot or repeating timer on a Clock, used wherever a component waits.

#include <QObject>

class Clock;

class Timer : public QObject {
    Q_OBJECT
public:
    explicit Timer(Clock& clock, QObject* parent = nullptr);
    ~Timer() override;

    void start(int intervalMs);
    void stop();
    bool isActive() const { return m_active; }
    void setRepeating(bool repeating) { m_repeating = repeating; }
    int interval() const { return m_interval; }

signals:
    void timeout();

private:
    friend class Clock;
    void fire();

    Clock& m_clock;
    int m_interval = 0;
    bool m_active = false;
    bool m_repeating = false;
};
