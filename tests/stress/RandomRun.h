#pragma once
// A seeded run of random touches, keys, typed text and clock steps through the whole phone, the
// operator menu included, that checks the phone's rules after every step. The same seed makes
// the same run, so a fault it finds can be shown again from its seed and step.

#include "tests/support/PhoneDriver.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <random>

namespace stress {

struct RunFigures {
    int steps = 0;
    int saves = 0;      // profile files seen written and read back
    int menuOpened = 0; // steps that ended with the menu on show
    int screenSeen = 0; // steps that ended with an app screen on show
    QString firstFault; // empty when every step kept every rule
};

class RandomRun {
public:
    RandomRun(testing_support::PhoneDriver& phone, std::uint64_t seed);
    // Runs until `steps` are done or a rule is broken.
    RunFigures run(int steps);

private:
    void step();
    // The rule broken by the phone as it is now, or an empty text.
    QString broken();
    QString checkSavedFiles();

    void pick();
    void tapSomewhere();
    void dragSomewhere();
    void longPressSomething();
    void operatorKey();
    void typeText();
    void clockStep();
    void openMenu();
    void leaveMenu();

    int number(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }
    QPointF somewhere();
    void note(const QString& what);

    testing_support::PhoneDriver& m_phone;
    std::mt19937_64 m_random;
    RunFigures m_figures;
    std::deque<QString> m_recent;       // the last steps, to show with a fault
    QHash<QString, QByteArray> m_files; // each profile file as last seen
};

} // namespace stress
