/*
 * Plays random steps on a phone, drawn from a seed, and stops at the first rule that breaks. run()
 * alternates step() and broken(): step() notes the state, chooses an action by the screen on show,
 * lets time pass and works out the faults that need a before and an after, and broken() reports
 * those first and then checks the phone as it stands. Fields such as m_keys, m_dragged and
 * m_reloaded are cleared at the start of a step and filled by the actions and signal handlers
 * during it, so an action that bypasses them goes unjudged. Each action writes a note, and the
 * latest notes form the report of a fault.
 */
#include "tests/stress/RandomRun.h"

#include "tests/stress/PhoneRules.h"
#include "tests/stress/StoredProfiles.h"
#include "tests/stress/TakeProfile.h"
#include "tests/stress/TakeRules.h"
#include "tests/support/OnScreen.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/DataPersistance/ProfileJson.h"
#include "Scripts/Home/HomeScreen.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Messenger/ChatGallery.h"
#include "Scripts/Messenger/ChatRows.h"
#include "Scripts/Messenger/ChatWindow.h"
#include "Scripts/Shell/CameraApp.h"
#include "Scripts/Shell/LockScreen.h"
#include "Scripts/Shell/Recorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

namespace stress {

using testing_support::PhoneDriver;
namespace onscreen = testing_support::onscreen;

namespace {
// operatorKey() draws from these with equal chances; a key listed twice would come twice as often.
const Qt::Key operatorKeys[] = {Qt::Key_Space, Qt::Key_V,      Qt::Key_L,    Qt::Key_B,     Qt::Key_G,
                                Qt::Key_1,     Qt::Key_2,      Qt::Key_D,    Qt::Key_A,     Qt::Key_H,
                                Qt::Key_Q,     Qt::Key_R,      Qt::Key_O,    Qt::Key_P,     Qt::Key_M,
                                Qt::Key_X,     Qt::Key_Escape, Qt::Key_Back, Qt::Key_Return};
// Words an operator types into the menu's fields and a chat, odd ones among them.
const char* const words[] = {"Anna",        "0171 234567", "Hallo!",     "Ä ö ü ß", "  ",
                             "12:30",       "../..",       "%1 %2",      "Default", "x",
                             "<b>fett</b>", "\"quoted\"",  "9999999999", "Straße 5"};
// Counts notes, not steps: a step such as typeAndSend() writes several, so the report may reach
// back fewer than 40 steps.
constexpr std::size_t recentSteps = 40;
} // namespace

// The environment variable holds names of checks separated by commas, so "cover,take" silences
// these two. The names in use are the ones broken() passes to checked().
RandomRun::RandomRun(PhoneDriver& phone, std::uint64_t seed)
    : m_phone(phone), m_random(seed),
      m_unchecked(
          qEnvironmentVariable("KESTRUNE_RANDOM_UNCHECKED").split(QLatin1Char(','), Qt::SkipEmptyParts))
{
}

// The name has to match exactly, capitals included. Leaving out a check silences its report in
// broken(); the work step() does for it, such as the restart in nextTakeReady(), still takes
// place.
bool RandomRun::checked(const char* check) const
{
    return !m_unchecked.contains(QLatin1String(check));
}

RunFigures RandomRun::run(int steps)
{
    checkSavedFiles(); // what the start wrote is the starting point
    for (int i = 0; i < steps; ++i) {
        step();
        ++m_figures.steps;
        // HasFailure() covers the whole current test, so a failure from before the run ends it
        // after its first step. In that case broken() is not called, and the figures per screen
        // leave this step out.
        QString fault =
            ::testing::Test::HasFailure() ? QStringLiteral("a warning or a failed check") : broken();
        if (!fault.isEmpty()) {
            // The step has been counted already, so its number here matches the number that note()
            // gave its notes.
            QStringList lines{QStringLiteral("step %1: %2").arg(m_figures.steps).arg(fault),
                              QStringLiteral("on screen: ") +
                                  m_phone.visibleTexts().join(QStringLiteral(" | "))};
            lines << QStringLiteral("the steps before it:");
            for (const QString& s : m_recent)
                lines << QStringLiteral("  ") + s;
            m_figures.firstFault = lines.join(QLatin1Char('\n'));
            break;
        }
    }
    return m_figures;
}

// The order is fixed: clear the flags, attach the watchers, note the state, act, let time pass,
// then judge. Whatever is read before the action is what the faults compare against.
void RandomRun::step()
{
    Scene& scene = m_phone.scene();
    const bool viewer = scene.chat().window()->gallery()->isOpen();
    m_dragged = false;
    m_newestAdded = false;
    m_keys.clear();
    m_reloaded = false;
    m_endingCover = false;
    m_chatOpened = false;
    watchRows();
    watchHome();
    m_history.before(scene);
    const bool menuBefore = scene.main().MainMenuCanvas || scene.main().CameraAdjustmentCanvas;
    // Read before the action, because a key such as R may itself change whether keys count. With
    // isWriting set, a typed "r" is just a letter and starts no new take.
    const bool keysLive = !scene.main().isWriting;
    const bool windowBefore = scene.chat().window()->shown();
    const QString chatBefore = scene.chat().window()->contactName();
    m_screen = screenName(scene);
    // One roll is split by rising limits, so a share is the gap between two of them: in the menu 0
    // to 7 leaves it (8 in 100) and 12 to 54 picks something (43 in 100).
    const int roll = number(0, 99);
    if (scene.main().MainMenuCanvas) {
        // The menu is prepared as an operator does: many steps, then out again.
        if (roll < 8)
            leaveMenu();
        else if (roll < 12)
            menuErrand();
        else if (roll < 55)
            pick();
        else if (roll < 70)
            dragSomewhere();
        else if (roll < 85)
            typeText();
        else if (roll < 90)
            longPressSomething();
        else
            tapSomewhere();
    } else if (inApp(m_screen)) {
        takeStep();
    } else {
        // The camera adjustment lands here too: screenName() calls it "menu", but the test above
        // asks for the main menu alone.
        elsewhereStep();
    }
    // Gives the action time to take effect before it is judged.
    m_phone.advance(number(16, 300));
    m_viewerFault = viewerClosedByTap(viewer);
    m_rowFault = newestRowSeen();

    // What the step did at the end of a take.
    const bool menuAfter =
        m_phone.scene().main().MainMenuCanvas || m_phone.scene().main().CameraAdjustmentCanvas;
    // A new take begins in three ways: R while the keys count, the menu left, or a profile
    // reloaded with the menu closed at the end of the step.
    const bool newTake =
        (keysLive && m_keys.contains(Qt::Key_R)) || (menuBefore && !menuAfter) || (m_reloaded && !menuAfter);
    // A chat counts as opened when the window was not shown before, when typeAndSend() chose one
    // from the list, or when the name has changed.
    const bool opened =
        !windowBefore || m_chatOpened || chatBefore != m_phone.scene().chat().window()->contactName();
    m_historyFault =
        m_history.after(m_phone.scene(), newTake || opened, keysLive && m_keys.contains(Qt::Key_X));
    m_coverFault = coverGivenBack(m_endingCover);
    // Has to stay last, since it restarts the phone; the history and the cover need the phone that
    // the step was played on.
    m_takeFault = newTake ? nextTakeReady() : QString();
}

// The home screen can be another object after a restart, so this is asked at every step. The
// pointer compared keeps one object from being connected twice, and the connection ends with the
// object.
void RandomRun::watchHome()
{
    HomeScreen* home = &m_phone.scene().homeScreen();
    if (m_home == home)
        return;
    m_home = home;
    QObject::connect(home, &HomeScreen::profileReloaded, home, [this] { m_reloaded = true; });
}

// Keys have to go through here, or be added to m_keys by hand as operatorKey() and typeText() do,
// because step() recognises a new take by R and a press of X from that list.
void RandomRun::tapKey(Qt::Key key)
{
    m_keys << key;
    m_phone.tapKey(key);
}

namespace {
// Narrower than overlayOnShow(): the lock screen and a call are not covers in this sense.
bool coverOn(Scene& scene)
{
    const MAIN& main = scene.main();
    return main.blackscreenIsOn || main.gsOn || main.DBCanvas || main.AlarmCanvas;
}
} // namespace

// Called right before a key that may lay a cover over the screen, to keep a picture of what lies
// beneath. In a burst, or with a cover already on, that picture would not match what comes back,
// so nothing is watched.
void RandomRun::coverBegins()
{
    Scene& scene = m_phone.scene();
    m_cover = Cover::None;
    // A call and a recording move on by themselves under a cover.
    if (m_burst || coverOn(scene) || scene.main().isWriting || callOnShow(scene) ||
        scene.recorder().isRecording())
        return;
    m_phone.advance(400); // what the step before began has ended
    m_coverLook = lookOf(m_phone.window());
    // Says whether the look must return even after the green screen, which is so for the bare home
    // screen and the lock screen. coverGivenBack() widens it for the other covers.
    m_coverGivesBack = (homeShown(scene) && !scene.cameraApp().shown()) || scene.lockScreen().isOn();
    m_cover = Cover::Beginning;
}

// Follows a cover through two steps. In the step of the key, Beginning becomes On if a cover did
// appear; in the next step the look is compared, provided endCover() ended it.
QString RandomRun::coverGivenBack(bool ended)
{
    Scene& scene = m_phone.scene();
    if (m_cover == Cover::Beginning) {
        m_cover = coverOn(scene) ? Cover::On : Cover::None;
        // For the black screen, the alarm and the empty battery this becomes true whatever lay
        // beneath; with the green screen on, the value from coverBegins() stays.
        m_coverGivesBack = m_coverGivesBack || !scene.main().gsOn;
        return {};
    }
    if (m_cover != Cover::On)
        return {};
    // Watching stops here even when the cover is still on, since other steps under it may change
    // the screen beneath. That is why elsewhereStep() ends a watched cover in 60 of 100 cases.
    m_cover = Cover::None;
    if (!ended || coverOn(scene) || !m_coverGivesBack)
        return {};
    // The same wait as before the first picture, so that both show a screen at rest.
    m_phone.advance(400);
    return lookChanged(m_coverLook, lookOf(m_phone.window()));
}

// Compares the phone as the new take left it with the same phone after a restart; a difference
// means something of the old take was carried over.
QString RandomRun::nextTakeReady()
{
    m_phone.advance(400);
    // Taken before the restart, which replaces the state it describes. The run then goes on with
    // the restarted phone.
    const QStringList now = takeStateOf(m_phone.scene());
    note(QStringLiteral("restart to compare the next take with a fresh start"));
    m_phone.restart();
    m_phone.advance(500);
    return takeStateDiffers(now, takeStateOf(m_phone.scene()));
}

// Connects to a row model once and again when the window has another one; the flag it raises is
// read by newestRowSeen() at the end of the same step.
void RandomRun::watchRows()
{
    ChatRows* rows = m_phone.scene().chat().window()->rows();
    if (m_rows == rows)
        return;
    m_rows = rows;
    QObject::connect(rows, &ChatRows::newestAdded, rows, [this] { m_newestAdded = true; });
    // A window built anew after it, another chat's perhaps, starts at its newest row by itself.
    QObject::connect(rows, &ChatRows::modelReset, rows, [this] { m_newestAdded = false; });
}

// A new message has to scroll into view, which can be judged just while the chat window is
// uncovered: with the viewer, an overlay or the menu over it the answer is empty.
QString RandomRun::newestRowSeen()
{
    Scene& scene = m_phone.scene();
    if (!m_newestAdded || !scene.chat().window()->shown() || scene.chat().window()->gallery()->isOpen() ||
        overlayOnShow(scene) || scene.main().MainMenuCanvas)
        return {};
    m_phone.advance(300); // the glide's time and a frame
    return newestRowOutOfView(m_phone.window());
}

void RandomRun::takeStep()
{
    // The first two branches take their rolls from the low end: in a chat window 0 to 14 type and
    // send, which leaves 15 and 16 to takeKey(). On other app screens but the call, takeKey() has
    // 2 to 16.
    const int roll = number(0, 99);
    if (m_screen == QLatin1String("call") && roll < 8)
        takeCallKey();
    else if (m_screen == QLatin1String("chat window") && roll < 15)
        typeAndSend();
    else if (roll < 2)
        leaveBurst();
    else if (roll < 17)
        takeKey();
    else if (roll < 49)
        pick();
    else if (roll < 64)
        scroll();
    else if (roll < 71)
        swipe();
    else if (roll < 77)
        longPressSomething();
    else if (roll < 82)
        typeText();
    else if (roll < 86)
        tapSomewhere();
    else
        clockStep();
}

void RandomRun::elsewhereStep()
{
    // The limits of the first three branches overlap those below, so a roll means different things
    // by screen: 30 ends a watched cover, presses an operator's key on the lock screen and opens
    // an app on the home screen. A roll of 60 or more skips all three.
    const int roll = number(0, 99);
    if (m_cover == Cover::On && roll < 60)
        endCover(); // most often a cover ends at once, which is where it has to give back the screen
    else if (overlayOnShow(m_phone.scene()) && roll < 40)
        roll < 20 ? endCover() : operatorKey(); // the operator ends a cover soon, as a take does
    else if (homeShown(m_phone.scene()) && roll < 45)
        openApp();
    else if (roll < 60)
        pick();
    else if (roll < 65)
        tapSomewhere();
    else if (roll < 70)
        dragSomewhere();
    else if (roll < 73)
        longPressSomething();
    else if (roll < 85)
        operatorKey();
    else if (roll < 88)
        typeText();
    else if (roll < 96)
        clockStep();
    else
        openMenu();
}

// Both ends of number() can be drawn, hence the minus one: in a window 400 wide, x runs from 0 to
// 399.
QPointF RandomRun::somewhere()
{
    const QSize size = m_phone.window().size();
    return {double(number(0, size.width() - 1)), double(number(0, size.height() - 1))};
}

void RandomRun::note(const QString& what)
{
    // The step is counted after it is played, hence the plus one. The screen is the one from the
    // start of the step, so a note may read "12 (chat window): clock +300 ms" though an earlier
    // action of step 12 has left that window.
    m_recent.push_back(QStringLiteral("%1 (%2): %3").arg(m_figures.steps + 1).arg(m_screen, what));
    if (m_recent.size() > recentSteps)
        m_recent.pop_front();
}

void RandomRun::pick()
{
    // Chooses among the items in view, not among points, so small buttons are hit as often as
    // large areas. With nothing in view there is no index to draw, and a blind tap takes its
    // place.
    const auto seen = onscreen::seen(m_phone.window());
    if (seen.empty())
        return tapSomewhere();
    const onscreen::Seen& s = seen[std::size_t(number(0, int(seen.size()) - 1))];
    const QString text = onscreen::textOf(*s.item);
    // Written before the touch, which may take the item off the screen.
    note(QStringLiteral("pick %1 \"%2\" at %3,%4")
             .arg(s.item->objectName(), text.left(30))
             .arg(s.rect.center().x())
             .arg(s.rect.center().y()));
    m_phone.tapAt(s.rect.center());
}

void RandomRun::tapSomewhere()
{
    const QPointF at = somewhere();
    note(QStringLiteral("tap at %1,%2").arg(at.x()).arg(at.y()));
    m_phone.tapAt(at);
}

void RandomRun::dragSomewhere()
{
    const QPointF from = somewhere();
    // Half of the drags go straight up or down, as a scroll does; the others end at any point of
    // the window.
    const QPointF to = number(0, 1) ? somewhere() : QPointF(from.x(), somewhere().y());
    const int steps = number(2, 30);
    note(QStringLiteral("drag from %1,%2 to %3,%4 in %5")
             .arg(from.x())
             .arg(from.y())
             .arg(to.x())
             .arg(to.y())
             .arg(steps));
    // Tells viewerClosedByTap() that this step drew a finger across the screen; scroll() and
    // swipe() set it too.
    m_dragged = true;
    m_phone.dragFrom(from, to - from, steps);
}

void RandomRun::longPressSomething()
{
    // Holds the middle of an item in view, or any point when there is none, for 0.4 to 2.5
    // seconds.
    const auto seen = onscreen::seen(m_phone.window());
    const QPointF at =
        seen.empty() ? somewhere() : seen[std::size_t(number(0, int(seen.size()) - 1))].rect.center();
    const int hold = number(400, 2500);
    note(QStringLiteral("long press at %1,%2 for %3 ms").arg(at.x()).arg(at.y()).arg(hold));
    m_phone.longPressAt(at, hold);
}

void RandomRun::operatorKey()
{
    const Qt::Key key = operatorKeys[number(0, int(std::size(operatorKeys)) - 1)];
    // One key in ten is held, not tapped. It is added to m_keys here because holdKey() does not
    // pass through tapKey(), and a cover begun this way is not watched.
    if (number(0, 9) == 0) {
        const int hold = number(200, 3000);
        note(QStringLiteral("hold key %1 for %2 ms").arg(QKeySequence(key).toString()).arg(hold));
        m_keys << key;
        m_phone.holdKey(key, hold);
        return;
    }
    // These keys switch the four covers that endCover() ends. The call has to come before the key,
    // while the screen is still uncovered.
    if (key == Qt::Key_B || key == Qt::Key_G || key == Qt::Key_D || key == Qt::Key_A)
        coverBegins();
    note(QStringLiteral("key %1").arg(QKeySequence(key).toString()));
    tapKey(key);
}

// The keys of a take: the contact's messages, state and typing, a call and its connection.
void RandomRun::takeKey()
{
    // Repeats serve as weights: of 12 entries M has 4, P, X and Space have 2 each, and O and V
    // have 1.
    static const Qt::Key keys[] = {Qt::Key_M, Qt::Key_M, Qt::Key_M, Qt::Key_M, Qt::Key_P,     Qt::Key_P,
                                   Qt::Key_O, Qt::Key_X, Qt::Key_X, Qt::Key_V, Qt::Key_Space, Qt::Key_Space};
    const Qt::Key key = keys[number(0, int(std::size(keys)) - 1)];
    note(QStringLiteral("take key %1").arg(QKeySequence(key).toString()));
    tapKey(key);
}

// A call is answered or declined by the actor's touch, or ended or connected by the operator.
void RandomRun::takeCallKey()
{
    // V comes in one case of four, Space in the other three.
    const Qt::Key key = number(0, 3) == 0 ? Qt::Key_V : Qt::Key_Space;
    note(QStringLiteral("call key %1").arg(QKeySequence(key).toString()));
    tapKey(key);
}

// The key that ends the cover on show.
void RandomRun::endCover()
{
    // Covers are asked in a fixed order, and the first one found gives the key. With none of the
    // four on, as on the lock screen or in a call, Q is pressed.
    const MAIN& main = m_phone.scene().main();
    const Qt::Key key = main.gsOn              ? Qt::Key_G
                        : main.blackscreenIsOn ? Qt::Key_B
                        : main.AlarmCanvas     ? Qt::Key_A
                        : main.DBCanvas        ? Qt::Key_D
                                               : Qt::Key_Q;
    note(QStringLiteral("end the cover by %1").arg(QKeySequence(key).toString()));
    // Lets coverGivenBack() compare the looks; a cover that ends in another way is not compared.
    m_endingCover = true;
    tapKey(key);
}

// The operator takes the phone somewhere else: a few keys in a row, or the menu.
void RandomRun::leaveBurst()
{
    // One time in six the menu opens, otherwise one to three keys follow each other.
    if (number(0, 5) == 0)
        return openMenu();
    // Keeps coverBegins() from watching a cover in the burst, where the next key may change the
    // screen before step() gets to judge it.
    m_burst = true;
    for (int i = number(1, 3); i > 0; --i) {
        operatorKey();
        m_phone.advance(number(16, 300));
    }
    m_burst = false;
}

// The middle of the part in view of the item of that name, where a finger would touch it.
std::optional<QPointF> RandomRun::middleInView(const QString& name)
{
    // find() may come back without an item, which middleInViewOf() answers with an empty result,
    // so callers have one case to handle.
    return middleInViewOf(m_phone.find(name));
}

std::optional<QPointF> RandomRun::middleInViewOf(const QQuickItem* item)
{
    // Goes through the items in view, so an item that exists but is covered or scrolled away gives
    // nothing. The middle is that of the visible part.
    for (const onscreen::Seen& s : onscreen::seen(m_phone.window()))
        if (item && s.item == item)
            return s.rect.center();
    return std::nullopt;
}

// One of the apps a take happens in, opened from the home screen as the actor does.
void RandomRun::openApp()
{
    // Repeats are weights again: the chat has 3 of 9, the phone 2.
    static const char* const icons[] = {"ABChat",     "ABChat",   "ABChat",     "ABPhone", "ABPhone",
                                        "ABContacts", "ABCamera", "ABRecorder", "ABClock"};
    const QString name = QString::fromLatin1(icons[number(0, int(std::size(icons)) - 1)]);
    const std::optional<QPointF> icon = middleInView(name);
    if (!icon)
        return pick();
    note(QStringLiteral("open %1").arg(name));
    m_phone.tapAt(*icon);
    // One opened chat in three stays at the list; the others wait for the list and touch the
    // active chat's row, if it is in view.
    if (name != QLatin1String("ABChat") || number(0, 2) == 0)
        return;
    // Most often straight on into the active chat's window, as a take plays it.
    m_phone.advance(300);
    const std::optional<QPointF> row =
        middleInView(QStringLiteral("ChatRow:") + m_phone.scene().main().active_chat);
    if (!row)
        return;
    note(QStringLiteral("open the active chat"));
    m_phone.tapAt(*row);
}

// The actor writes on the phone's keyboard and sends: a few letters, now and then after a voice
// message or the operator's X, and now and then sent in a chat opened anew from the chat list,
// which the text in the bar goes along to.
void RandomRun::typeAndSend()
{
    note(QStringLiteral("type on the phone's keyboard and send"));
    // The first letter key in view means the keyboard is up; otherwise a touch on the input field
    // should bring it.
    if (!middleInView(QStringLiteral("Letter1_0")))
        tapInView(QStringLiteral("InputField"));
    if (number(0, 3) == 0) {
        note(QStringLiteral("a voice message"));
        // The same button starts and ends the recording, with 1 to 3 seconds of phone time between
        // the two touches.
        tapInView(QStringLiteral("voiceMsgBtn"));
        m_phone.advance(number(1000, 3000));
        tapInView(QStringLiteral("voiceMsgBtn"));
    }
    if (number(0, 3) == 0) {
        note(QStringLiteral("take key X"));
        tapKey(Qt::Key_X);
    }
    // Letter names carry a row and a column, as in "Letter2_4". A key that is not in view ends the
    // step, and nothing is sent.
    for (int i = number(1, 6); i > 0; --i)
        if (!tapInView(QStringLiteral("Letter%1_%2").arg(number(1, 3)).arg(number(0, 6))))
            return;
    if (number(0, 2) == 0) {
        tapInView(QStringLiteral("BackBtn"));
        // Most often another chat than the one the text was typed in.
        const QString typedIn = QStringLiteral("ChatRow:") + m_phone.scene().chat().window()->contactName();
        // Other chats in view are all candidates, while the one typed in gets onto the list with a
        // chance of one in four.
        std::vector<QPointF> chats;
        for (const onscreen::Seen& s : onscreen::seen(m_phone.window()))
            if (s.item->objectName().startsWith(QLatin1String("ChatRow:")) &&
                (s.item->objectName() != typedIn || number(0, 3) == 0))
                chats.push_back(s.rect.center());
        if (chats.empty())
            return;
        note(QStringLiteral("open a chat from the list"));
        // Needed when the same chat is opened again: the window was shown before and the name is
        // unchanged, so step() could not tell by these.
        m_chatOpened = true;
        m_phone.tapAt(chats[std::size_t(number(0, int(chats.size()) - 1))]);
        m_phone.advance(300);
    }
    if (tapInView(QStringLiteral("sendBtn")))
        note(QStringLiteral("send"));
}

// A finger drawn up or down through the middle of the screen, as through a list or a history.
void RandomRun::scroll()
{
    // Starts in the middle half of the height and moves at most a quarter of it, so the finger
    // stays on the screen: at a height of 800 it starts between 200 and 600 and moves 40 to 200.
    const QSize size = m_phone.window().size();
    const QPointF from(number(size.width() / 5, size.width() * 4 / 5),
                       number(size.height() / 4, size.height() * 3 / 4));
    const double by = (number(0, 1) ? 1 : -1) * number(size.height() / 20, size.height() / 4);
    const int steps = number(3, 20);
    note(QStringLiteral("scroll from %1,%2 by %3 in %4").arg(from.x()).arg(from.y()).arg(by).arg(steps));
    m_dragged = true;
    m_phone.dragFrom(from, QPointF(0, by), steps);
}

// A finger drawn sideways, short or long, as through the viewer's pages.
void RandomRun::swipe()
{
    const QSize size = m_phone.window().size();
    const QPointF from(number(size.width() / 10, size.width() * 9 / 10),
                       number(size.height() / 4, size.height() * 3 / 4));
    const double length = number(size.width() / 20, size.width() * 3 / 4);
    // Cuts the length at the edge of the window: from x 300 in a width of 400, a swipe of 200 to
    // the right becomes 99, and to the left it stays 200.
    const double across =
        number(0, 1) ? std::min(length, size.width() - 1 - from.x()) : -std::min(length, from.x());
    const QPointF by(across, number(-40, 40));
    const int steps = number(3, 20);
    note(QStringLiteral("swipe from %1,%2 by %3,%4 in %5")
             .arg(from.x())
             .arg(from.y())
             .arg(by.x())
             .arg(by.y())
             .arg(steps));
    m_dragged = true;
    m_phone.dragFrom(from, by, steps);
}

void RandomRun::typeText()
{
    const QString word = QString::fromUtf8(words[number(0, int(std::size(words)) - 1)]);
    note(QStringLiteral("type \"%1\"").arg(word));
    for (const QChar c : word) {
        const QChar upper = c.toUpper();
        // Qt's key codes for A to Z and 0 to 9 equal their ASCII codes, so "a" becomes Key_A.
        // Other characters, such as "ä" or "%", go as an unknown key, and a field takes them from
        // the text sent along.
        const Qt::Key key =
            upper.unicode() < 128 && upper.isLetterOrNumber() ? Qt::Key(upper.unicode()) : Qt::Key_unknown;
        m_keys << key; // a typed letter is the operator's key where no field takes it
        QTest::sendKeyEvent(QTest::Click, &m_phone.window(), key, QString(c), {});
    }
    if (number(0, 3) == 0)
        QTest::keyClick(&m_phone.window(), Qt::Key_Backspace);
    m_phone.advance(0);
}

void RandomRun::clockStep()
{
    // One wait in ten lasts 5 to 90 seconds, long enough for slow timers to run out; the others
    // stay at 3 seconds or less.
    const int ms = number(0, 9) == 0 ? number(5000, 90000) : number(16, 3000);
    note(QStringLiteral("clock +%1 ms").arg(ms));
    m_phone.advance(ms);
}

void RandomRun::openMenu()
{
    note(QStringLiteral("open the menu"));
    tapKey(Qt::Key_Q);
    m_phone.advance(400);
    // Without the settings icon in view, Q is all that happens, and the step ends on whatever
    // screen that key led to.
    if (const std::optional<QPointF> settings = middleInView(QStringLiteral("ABSettings")))
        m_phone.tapAt(*settings);
}

void RandomRun::leaveMenu()
{
    // Out of an open popup by its no button, back out of the open sections, then out with the
    // save button; only a touch in view counts.
    for (int round = 0; round < 6 && m_phone.scene().main().MainMenuCanvas; ++round) {
        bool tapped = false;
        // The order is the way out: an open popup comes before the panels beneath it. After a
        // touch the search starts again from the first name, because another button may be in view
        // by then.
        for (const char* name : {"menu_button_N", "profile_btn_close", "btn_back", "main_btn_save"}) {
            const std::optional<QPointF> button = middleInView(QString::fromLatin1(name));
            if (!button)
                continue;
            note(QStringLiteral("leave the menu by %1").arg(QString::fromLatin1(name)));
            m_phone.tapAt(*button);
            m_phone.advance(300);
            tapped = true;
            break;
        }
        // With none of the buttons in view the menu stays open, and later steps go on in it.
        if (!tapped)
            return;
    }
}

// Waits after the touch so that the next look-up by name finds the panel or popup it opened. False
// means that nothing was touched and no time has passed.
bool RandomRun::tapInView(const QString& name)
{
    const std::optional<QPointF> at = middleInView(name);
    if (!at)
        return false;
    m_phone.tapAt(*at);
    m_phone.advance(300);
    return true;
}

void RandomRun::menuErrand()
{
    // Back to the main panel first, out of an open popup by its no button.
    for (int round = 0; round < 4 && !middleInView(QStringLiteral("main_btn_chat")); ++round)
        if (!tapInView(QStringLiteral("menu_button_N")) && !tapInView(QStringLiteral("btn_back")))
            break;
    // 0 and 1 go to the chats, 2 to the call section and 3 to the contacts, so deleting a chat is
    // tried twice as often as either of the others.
    const int errand = number(0, 3);
    const QString section = errand < 2    ? QStringLiteral("main_btn_chat")
                            : errand == 2 ? QStringLiteral("main_btn_call")
                                          : QStringLiteral("main_btn_contacts");
    note(QStringLiteral("errand in the menu from %1").arg(section));
    if (!tapInView(section))
        return;
    QQuickItem* target = nullptr;
    if (errand < 2) {
        if (!tapInView(QStringLiteral("menu_mainButton_editChats")))
            return;
        // One of the chats' bins in view; the chat the takes are played in stays, so that the
        // rest of the run still plays in it.
        std::vector<QPointF> bins;
        // The bins share one object name; the name property of the parent tells whose chat a bin
        // belongs to.
        for (const onscreen::Seen& s : onscreen::seen(m_phone.window()))
            if (s.item->objectName() == QLatin1String("button_delete") && s.item->parentItem() &&
                s.item->parentItem()->property("name").toString() != takeChatName())
                bins.push_back(s.rect.center());
        if (bins.empty())
            return;
        note(QStringLiteral("the bin of a chat"));
        m_phone.tapAt(bins[std::size_t(number(0, int(bins.size()) - 1))]);
        m_phone.advance(300);
    } else {
        target = m_phone.findText(errand == 2 ? QStringLiteral("Profilbild löschen")
                                              : QStringLiteral("Telefonbuch löschen"));
        // findText() can give an item that is out of view, hence the second test. No time passes
        // between it and the touch below, so the place still holds.
        if (!target || !middleInViewOf(target))
            return;
        note(QStringLiteral("tap \"%1\"").arg(onscreen::textOf(*target)));
        m_phone.tapAt(*middleInViewOf(target));
        m_phone.advance(300);
    }
    // Confirms the question, if one has come up; without a yes button in view nothing more is
    // touched.
    if (tapInView(QStringLiteral("menu_button_Y")))
        note(QStringLiteral("yes"));
}

QString RandomRun::viewerClosedByTap(bool wasOpen)
{
    // The viewer may close by a tap but not by a drag, so a step that drew a finger and found it
    // open before must find it open still.
    if (wasOpen && m_dragged && !m_phone.scene().chat().window()->gallery()->isOpen())
        return QStringLiteral("a drag closed the picture viewer");
    return {};
}

QString RandomRun::broken()
{
    Scene& scene = m_phone.scene();
    const QString screen = screenName(scene);
    // Counted before the first return, so a step that ends in a fault is still in the figures.
    ++m_figures.perScreen[screen];
    if (inApp(screen))
        ++m_figures.screenSeen;
    // The faults that step() found come first, because they tell of the change itself; the checks
    // below see just the state now.
    if (!m_viewerFault.isEmpty())
        return m_viewerFault;
    if (!m_rowFault.isEmpty())
        return m_rowFault;
    if (!m_historyFault.isEmpty() && checked("history"))
        return m_historyFault;
    if (!m_coverFault.isEmpty() && checked("cover"))
        return m_coverFault;
    if (!m_takeFault.isEmpty() && checked("take"))
        return m_takeFault;
    // Adds one for a step that ends in the menu, so a long stay counts many times.
    if (scene.main().MainMenuCanvas)
        ++m_figures.menuOpened;
    if (QString fault = screenRuleBroken(scene); !fault.isEmpty())
        return fault;
    if (QString fault = shownAgainstRecord(scene); !fault.isEmpty())
        return fault;
    if (QString fault = coverRuleBroken(scene, m_phone.window()); !fault.isEmpty())
        return fault;
    if (QString fault = pinnedDateOverADateRow(m_phone.window()); !fault.isEmpty())
        return fault;
    if (QString fault = contactBookOutOfOrder(scene); !fault.isEmpty())
        return fault;
    if (QString fault = statusBarOffItsSpacers(scene, m_phone.window()); !fault.isEmpty())
        return fault;
    if (QString fault = heldButNotShown(scene, m_phone.window()); !fault.isEmpty() && checked("shown"))
        return fault;
    // Has to run before the pictures are checked, since it renews the list of picture files that
    // each profile names.
    if (QString fault = checkSavedFiles(); !fault.isEmpty())
        return fault;
    return checked("pictures") ? checkStoredPictures() : QString();
}

// Looks at every profile folder and judges a file when its bytes have changed since the last look,
// which also makes it the counter of saves.
QString RandomRun::checkSavedFiles()
{
    const QDir dataDir(m_phone.dataDir());
    for (const QString& profile : dataDir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString path = dataDir.filePath(profile + QStringLiteral("/data.phone"));
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        if (m_files.value(path) == bytes)
            continue;
        // Remembered before it is judged, so the same content is not read a second time.
        m_files.insert(path, bytes);
        ++m_figures.saves;
        const ProfileJson::ReadResult read =
            ProfileJson::read(std::string_view(bytes.constData(), std::size_t(bytes.size())), {});
        if (!read.data)
            return QStringLiteral("the saved profile %1 does not read back: %2").arg(profile, read.error);
        // Reading and writing again must give the very same bytes; a field lost or changed on the
        // way shows up here.
        if (ProfileJson::write(*read.data) != bytes)
            return QStringLiteral("the saved profile %1 reads back different").arg(profile);
        m_named[path] = stored::picturesNamed(*read.data, dataDir.filePath(profile));
    }
    return {};
}

// Goes through the profiles that checkSavedFiles() has read and makes sure that the pictures they
// name are in order on disk.
QString RandomRun::checkStoredPictures()
{
    for (auto it = m_named.begin(); it != m_named.end();) {
        if (!QFileInfo::exists(it->first)) {
            // erase() hands back the next entry, so the loop goes on from there without the
            // increment at its end.
            it = m_named.erase(it); // the profile was deleted whole
            continue;
        }
        for (const QString& path : it->second) {
            const QFileInfo file(path);
            // Size and time of change stand for the content, as in "2048 1700000000000", and spare
            // opening every picture after every step. A missing file has no stamp, so it goes on
            // to pictureFault() each time.
            const QString stamp =
                file.isFile()
                    ? QStringLiteral("%1 %2").arg(file.size()).arg(file.lastModified().toMSecsSinceEpoch())
                    : QString();
            if (!stamp.isEmpty() && m_pictureStamps[path] == stamp)
                continue;
            if (const QString fault = stored::pictureFault(path); !fault.isEmpty())
                return QStringLiteral("the stored profile %1 names the picture %2: %3")
                    .arg(QFileInfo(it->first).dir().dirName(), QDir(m_phone.dataDir()).relativeFilePath(path),
                         fault);
            // Stored after the picture has passed, so a faulty one is not taken for known.
            m_pictureStamps[path] = stamp;
        }
        ++it;
    }
    return {};
}

} // namespace stress
