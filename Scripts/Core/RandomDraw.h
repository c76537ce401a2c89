#pragma once
// The random draws of one generator operation: each operation makes its own generator, seeded
// unpredictably, so that two operations run one right after the other draw different sequences.

#include <QRandomGenerator>

class RandomDraw {
public:
    // A whole number from 0 to n - 1, each equally likely; 0 when n is 0 or less.
    int operator()(int n) { return n <= 0 ? 0 : int(m_generator.bounded(quint32(n))); }

private:
    QRandomGenerator m_generator = QRandomGenerator::securelySeeded();
};
