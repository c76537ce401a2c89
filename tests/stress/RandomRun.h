#pragma once
// A seeded run of random touches, keys, typed text and clock steps through the whole phone, the
// operator menu included, that checks the phone's rules after every step. Most of its time goes
// where a take happens: with an app on show it does what an actor does there (scrolls, swipes,
// taps, types, long presses) while the operator's take keys come in between; the keys that
// leave an app come in short bursts. The same seed makes the same run, so a fault it finds can
// be shown again from its seed and step.

#include "tests/stress/TakeChecks.h"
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

class QQuickItem;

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
    // Whether a check of the end of a take is made: KESTRUNE_RANDOM_UNCHECKED lists those left
    // out ("cover", "take", "shown", "history", "pictures"), to see the others on a phone that
    // still has a fault one of them finds.
    bool checked(const char* check) const;
    // Every picture file that a stored profile names is there and reads as a picture.
    QString checkStoredPictures();
    // After R, the menu's exit or the clock icon: the phone against itself freshly started on
    // the stored profile, which the run then goes on with.
    QString nextTakeReady();
    // A cover ended by its key right after it began: the screen under it as it was.
    void coverBegins();
    QString coverGivenBack(bool ended);
    void watchHome();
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
    void typeAndSend();
    void clockStep();
    void openMenu();
    void leaveMenu();
    // The operator deletes something whose pictures the stored profile names: a chat, the
    // caller's picture or the phone book.
    void menuErrand();
    bool tapInView(const QString& name);
    void tapKey(Qt::Key key);

    int number(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }
    QPointF somewhere();
    std::optional<QPointF> middleInView(const QString& name);
    std::optional<QPointF> middleInViewOf(const QQuickItem* item);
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
    QHash<QString, QByteArray> m_files;         // each profile file as last seen
    std::map<QString, QStringList> m_named;     // the picture files each stored profile names
    std::map<QString, QString> m_pictureStamps; // size and time of each named file read as a picture
    QList<Qt::Key> m_keys;                      // the keys of the step just done
    bool m_burst = false;                       // the step is a burst of keys
    QPointer<QObject> m_home;                   // the home screen, watched for a reload of the profile
    bool m_reloaded = false;
    enum class Cover { None, Beginning, On } m_cover = Cover::None;
    QStringList m_coverLook; // the screen before the cover began
    // The green screen gives back only the home screen, or the lock screen over it: it ends on the
    // home screen whatever it covered.
    bool m_coverGivesBack = true;
    bool m_endingCover = false;
    bool m_chatOpened = false; // the step opened a chat window, the same one perhaps
    HistoryWatch m_history;
    QString m_historyFault, m_coverFault, m_takeFault;
    QStringList m_unchecked;
};

} // namespace stress
