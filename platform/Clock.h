#pragma once
// The one source of time for every component: a monotonic millisecond count, the local wall
// clock, and the pending timers. Tests drive a manual clock instead of waiting.

#include <QDateTime>
#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <map>

class Timer;

class Clock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("one per program")
public:
    ~Clock() override;
    virtual qint64 nowMs() const = 0;
    virtual QDateTime localNow() const = 0;

    // Runs `callback` once after `ms`, unless `context` is destroyed first.
    void singleShot(int ms, QObject* context, std::function<void()> callback);
    bool hasPendingTimers() const { return !m_pending.empty(); }

protected:
    // Fires every timer that is due at `now`, earliest first, in the order they were armed.
    void fireDue(qint64 now);
    qint64 nextDue() const;
    virtual void pendingChanged() {}

private:
    friend class Timer;
    void arm(Timer* timer, qint64 due);
    void disarm(Timer* timer);

    std::multimap<qint64, Timer*> m_pending;
};

// Real time, on the event loop: one Qt timer stands for the earliest pending timer.
class SystemClock : public Clock {
    Q_OBJECT
public:
    SystemClock();
    ~SystemClock() override;
    qint64 nowMs() const override;
    QDateTime localNow() const override;

protected:
    void pendingChanged() override;

private:
    QTimer m_wake;
    qint64 m_origin;
};
