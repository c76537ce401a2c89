#pragma once
// A clock for tests: it stands at a fixed local time and moves only when told to, firing the
// timers that fall due on the way.

#include "platform/Clock.h"

namespace testing_support {

class StepClock : public Clock {
public:
    static QDateTime start() { return {QDate(2024, 3, 7), QTime(9, 5, 3)}; }

    qint64 nowMs() const override { return m_now; }
    QDateTime localNow() const override { return start().addMSecs(m_now); }

    void advance(qint64 ms)
    {
        m_now += ms;
        fireDue(m_now);
    }

private:
    qint64 m_now = 0;
};

} // namespace testing_support
