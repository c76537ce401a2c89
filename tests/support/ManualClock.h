#pragma once
// The clock of a test: time stands still until the test advances it. Advancing fires the due
// timers in time order and moves Qt Quick's animations on by the same time, so that a Behavior
// or a NumberAnimation finishes when the test says so, without any waiting.

#include "platform/Clock.h"

#include <memory>

namespace testing_support {

class ManualAnimationDriver;

class ManualClock : public Clock {
public:
    // Animations move in steps of one frame at most.
    static constexpr qint64 frameMs = 16;

    // The first manual clock alive drives Qt's animations; later ones keep only time.
    ManualClock();
    ~ManualClock() override;

    qint64 nowMs() const override { return m_now; }
    QDateTime localNow() const override { return m_localAtZero.addMSecs(m_now); }
    // Sets the wall clock's time of this moment; it moves on with the clock.
    void setLocalNow(const QDateTime& now) { m_localAtZero = now.addMSecs(-m_now); }
    static QDateTime defaultLocalNow() { return {QDate(2024, 5, 14), QTime(9, 41)}; }

    // Moves time on by `ms`, stopping at every timer's due time and every animation frame on
    // the way. Posted events are delivered after each stop, as an event loop would.
    void advance(qint64 ms);

private:
    void step(qint64 to);

    qint64 m_now = 0;
    QDateTime m_localAtZero = defaultLocalNow();
    std::unique_ptr<ManualAnimationDriver> m_animations;
};

// A manual clock that starts at a fixed morning, for tests that read the wall-clock time.
struct MorningClock : ManualClock {
    static QDateTime start() { return {QDate(2024, 3, 7), QTime(9, 5, 3)}; }
    MorningClock() { setLocalNow(start()); }
};

} // namespace testing_support
