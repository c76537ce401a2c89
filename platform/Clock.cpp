/*
 * Keeps armed timers sorted by due time and fires those that are due. Changes to the map end in
 * pendingChanged, where SystemClock sets its one QTimer to the earliest entry; that timer's
 * timeout calls fireDue.
 */
#include "platform/Clock.h"

#include "platform/Timer.h"

#include <QElapsedTimer>

Clock::~Clock()
{
    for (auto& [due, timer] : m_pending)
        timer->m_active = false;
}

void Clock::singleShot(int ms, QObject* context, std::function<void()> callback)
{
    auto* timer = new Timer(*this, context);
    connect(timer, &Timer::timeout, timer, [timer, callback = std::move(callback)] {
        // Deletion waits for the event loop, so the timer and the callback it holds outlive this
        // call.
        timer->deleteLater();
        callback();
    });
    timer->start(ms);
}

void Clock::arm(Timer* timer, qint64 due)
{
    m_pending.emplace(due, timer);
    pendingChanged();
}

void Clock::disarm(Timer* timer)
{
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
        if (it->second == timer) {
            m_pending.erase(it);
            pendingChanged();
            return;
        }
    }
}

qint64 Clock::nextDue() const
{
    // -1 stands for no timer, so due times must not be negative.
    return m_pending.empty() ? -1 : m_pending.begin()->first;
}

void Clock::fireDue(qint64 now)
{
    // A timer that fires may arm others; those due by `now` run in the same pass.
    while (!m_pending.empty() && m_pending.begin()->first <= now) {
        auto* timer = m_pending.begin()->second;
        // Erased before firing, since fire may change the map. In a pass at 100, a timer newly
        // armed for 95 still runs and one for 110 waits.
        m_pending.erase(m_pending.begin());
        timer->fire();
    }
    pendingChanged();
}

SystemClock::SystemClock()
{
    QElapsedTimer origin;
    origin.start();
    m_origin = origin.msecsSinceReference();
    m_wake.setSingleShot(true);
    m_wake.setTimerType(Qt::PreciseTimer);
    connect(&m_wake, &QTimer::timeout, this, [this] { fireDue(nowMs()); });
}

SystemClock::~SystemClock() = default;

qint64 SystemClock::nowMs() const
{
    QElapsedTimer t;
    t.start();
    return t.msecsSinceReference() - m_origin;
}

QDateTime SystemClock::localNow() const
{
    return QDateTime::currentDateTime();
}

void SystemClock::pendingChanged()
{
    const qint64 due = nextDue();
    if (due < 0) {
        m_wake.stop();
        return;
    }
    // An overdue timer gives 0 and fires on the next turn of the event loop.
    m_wake.start(int(std::max<qint64>(0, due - nowMs())));
}
