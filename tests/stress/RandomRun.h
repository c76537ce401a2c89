#pragma once
// A seeded run of random touches, keys, typed text and clock steps through the whole phone, the
// operator menu included, that checks the phone's rules after every step. Most of its time goes
// where a take happens: with an app on show it does what an actor does there (scrolls, swipes,
// taps, types, long presses) while the operator's take keys come in between; the keys that
// leave an app come in short bursts. The same seed makes the same run, so a fault it finds can
// be shown again from its seed and step.

#include "tests/support/PhoneDriver.h"

#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <random>

namespace stress {

struct RunFigures {
    int steps = 0;
    int saves = 0;                    // profile files seen written and read back
    int menuOpened = 0;               // steps that ended with the menu on show
    int screenSeen = 0;               // steps that ended with an app screen on show
    std::map<QString, int> perScreen; // steps by the screen they ended on
    QString firstFault;               // empty when every step kept every rule
};

class RandomRun {
public:
    RandomRun(testing_support::PhoneDriver& phone, std::uint64_t seed);
    // Runs until `steps` are done or a rule is broken.
    RunFigures run(int steps);

private:
    void step();
    // A step with an app on show: what an actor does there, or one of the take's keys.
    void takeStep();
    // A step anywhere else: an app opened, or anything at all.
    void elsewhereStep();
    // The rule broken by the phone as it is now, or an empty text.
    QString broken();
    QString checkSavedFiles();
    // What the step just done did to the viewer: closing it may only be a tap.
    QString viewerClosedByTap(bool wasOpen);
    // A row that came in at the newest end of the chat window, once its glide has ended.
    QString newestRowSeen();
    void watchRows();

    void pick();
    void tapSomewhere();
    void dragSomewhere();
    void longPressSomething();
    void operatorKey();
    void takeKey();
    void endCover();
    void takeCallKey();
    void leaveBurst();
    void openApp();
    void scroll();
    void swipe();
    void typeText();
    void clockStep();
    void openMenu();
    void leaveMenu();

    int number(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }
    QPointF somewhere();
    std::optional<QPointF> middleInView(const QString& name);
    void note(const QString& what);

    testing_support::PhoneDriver& m_phone;
    std::mt19937_64 m_random;
    RunFigures m_figures;
    std::deque<QString> m_recent; // the last steps, to show with a fault
    bool m_dragged = false;       // the step just done moved a finger across the screen
    QString m_screen;             // the screen the step began on
    QString m_viewerFault;        // what the step just done did wrong to the viewer
    QString m_rowFault;           // what the step just done did wrong to a row that came in
    QPointer<QObject> m_rows;     // the chat window's rows, watched for a row that comes in
    bool m_newestAdded = false;
    QHash<QString, QByteArray> m_files; // each profile file as last seen
};

} // namespace stress
