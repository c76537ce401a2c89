#pragma once
// The random draws of one generator operation: each operation makes its own generator, seeded
// unpredictably, so that two operations run one right after the other draw different sequences.

#include <QRandomGenerator>

class RandomDraw {
public:
    RandomDraw();

    // A whole number from 0 to n - 1, each equally likely; 0 when n is 0 or less.
    int operator()(int n) { return n <= 0 ? 0 : int(m_generator.bounded(quint32(n))); }

    // From now on every generator is seeded in turn from `seed`, so that a seeded run through the
    // whole phone draws the same texts, names and waveforms each time; 0 makes them unpredictable
    // again.
    static void seedAll(quint64 seed);

private:
    QRandomGenerator m_generator;
};
