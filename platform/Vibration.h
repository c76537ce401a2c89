#pragma once
// The device's vibration motor. A pattern alternates waits and buzzes in milliseconds, starting
// with a wait; it runs once or repeats from an entry until cancelled. A desktop has no motor, so
// it keeps what it was last asked to do, for a look at what a phone would have done.

#include <QtGlobal>

#include <vector>

class Vibration {
public:
    // `repeatFrom` is the entry to repeat from, or -1 to run the pattern once.
    void vibrate(std::vector<qint64> pattern, int repeatFrom);
    void cancel();

    const std::vector<qint64>& lastPattern() const { return m_pattern; }
    int lastRepeatFrom() const { return m_repeatFrom; }
    // How many patterns were started, and whether the last one has been cancelled.
    int started() const { return m_started; }
    bool cancelled() const { return m_cancelled; }

private:
    std::vector<qint64> m_pattern;
    int m_repeatFrom = -1;
    int m_started = 0;
    bool m_cancelled = false;
};
