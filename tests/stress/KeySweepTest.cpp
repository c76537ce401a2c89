// Every pair of the operator's keys pressed on every screen the phone can be on, each pair then
// followed by each key that ends an overlay; after every key the phone's rules must hold, and at
// the end no tap where a home icon lies may open that icon's app. A short form, two pairs on
// each starting screen, runs with every test run; KESTRUNE_KEY_SWEEP=1 sweeps them all (see
// README), KESTRUNE_KEY_SWEEP_START=<name> only from one starting screen.

#include "tests/stress/PhoneRules.h"
#include "tests/stress/TakeChecks.h"
#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Home/HomeScreen.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Messenger/ChatGallery.h"
#include "Scripts/Messenger/ChatWindow.h"
#include "Scripts/Messenger/InternalKeyboard.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Phone/Telephone.h"
#include "Scripts/Shell/CameraApp.h"
#include "Scripts/Shell/LockScreen.h"
#include "Scripts/Shell/Navigation.h"
#include "Scripts/Shell/Recorder.h"

#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>
#include <optional>

#include <functional>
#include <iostream>
#include <vector>

using namespace testing_support;

namespace {
const Qt::Key operatorKeys[] = {Qt::Key_Space, Qt::Key_V,      Qt::Key_L,    Qt::Key_B,     Qt::Key_G,
                                Qt::Key_1,     Qt::Key_2,      Qt::Key_D,    Qt::Key_A,     Qt::Key_H,
                                Qt::Key_Q,     Qt::Key_R,      Qt::Key_O,    Qt::Key_P,     Qt::Key_M,
                                Qt::Key_X,     Qt::Key_Escape, Qt::Key_Back, Qt::Key_Return};
const Qt::Key overlayEnds[] = {Qt::Key_Q, Qt::Key_Space, Qt::Key_A};

const QByteArray fullProfile =
    R"({"setChat": true, "setPictureBundle": true, "setICPicture": true, "addContact": true,
        "setBGPicture": true})";

QString keyName(Qt::Key key)
{
    return QKeySequence(key).toString();
}

bool tapNamed(PhoneDriver& phone, const char* name)
{
    QQuickItem* item = phone.find(QString::fromLatin1(name));
    return item && phone.tap(item);
}

bool openActiveChat(PhoneDriver& phone)
{
    if (!tapNamed(phone, "ABChat"))
        return false;
    const QString row = QStringLiteral("ChatRow:") + phone.scene().main().active_chat;
    QQuickItem* item = phone.find(row);
    return item && phone.tap(item);
}

// The active chat's first picture, revealed by M where the chat holds it back.
bool openPicture(PhoneDriver& phone)
{
    if (!openActiveChat(phone))
        return false;
    for (int press = 0; press < 20 && !phone.find(QStringLiteral("framelessPictureBubble")); ++press) {
        phone.tapKey(Qt::Key_M);
        phone.advance(300);
    }
    return tapNamed(phone, "framelessPictureBubble");
}

// The active chat's window with its history drawn down a few rows, as an actor rereads it.
bool scrollBack(PhoneDriver& phone)
{
    if (!openActiveChat(phone))
        return false;
    QQuickItem* history = phone.find(QStringLiteral("chatHistoryScrollView"));
    if (!history || !phone.drag(history, QPointF(0, phone.window().height() / 5.0), 12))
        return false;
    phone.advance(3000); // the flick comes to rest, so that a cover is judged on a still list
    return true;
}

// The active chat's window with the keyboard raised and a few letters typed.
bool typeInChat(PhoneDriver& phone)
{
    if (!openActiveChat(phone) || !tapNamed(phone, "InputField"))
        return false;
    for (const char* key : {"Letter1_0", "Letter1_3", "Letter2_4"})
        if (!tapNamed(phone, key))
            return false;
    return true;
}

// The contact book with the panel of its first contact open.
bool openContactPanel(PhoneDriver& phone)
{
    return tapNamed(phone, "ABContacts") && tapNamed(phone, "MenuButton");
}

bool dialOut(PhoneDriver& phone)
{
    if (!tapNamed(phone, "ABPhone"))
        return false;
    for (const char* digit : {"Button_0", "Button_1", "Button_5"})
        if (!tapNamed(phone, digit))
            return false;
    return tapNamed(phone, "Call_Start");
}

bool pressed(PhoneDriver& phone, std::initializer_list<Qt::Key> keys)
{
    for (Qt::Key key : keys) {
        phone.tapKey(key);
        phone.advance(300);
    }
    return true;
}

bool contactPanelOpen(Scene& scene)
{
    const ContactPanels& panels = scene.contactBook().panels();
    return scene.navigation().actNavMenu() == QLatin1String("PhoneContactBook") && panels.lastPanel() &&
           panels.state(panels.lastPanel().get()).isOpen;
}

struct Start {
    const char* name;
    std::function<bool(PhoneDriver&)> reach;
    std::function<bool(Scene&)> reached;
};

const std::vector<Start>& starts()
{
    static const std::vector<Start> all = {
        {"home", [](PhoneDriver&) { return true; }, stress::homeShown},
        {"lock screen", [](PhoneDriver& p) { return pressed(p, {Qt::Key_L}); },
         [](Scene& s) { return s.lockScreen().isOn() && !s.lockScreen().pinStage(); }},
        {"PIN pad",
         [](PhoneDriver& p) {
             // Stored, as the menu's exit stores it, so that R keeps the PIN lock.
             p.scene().main().lockscreenValue = 1;
             return p.scene().store().SaveProfile() && pressed(p, {Qt::Key_L, Qt::Key_L});
         },
         [](Scene& s) { return s.lockScreen().pinStage(); }},
        {"chat list", [](PhoneDriver& p) { return tapNamed(p, "ABChat"); },
         [](Scene& s) { return s.chat().listShown(); }},
        {"chat window", openActiveChat, [](Scene& s) { return s.chat().window()->shown(); }},
        {"chat window scrolled back", scrollBack, [](Scene& s) { return s.chat().window()->shown(); }},
        {"chat window typing", typeInChat,
         [](Scene& s) { return s.chat().window()->shown() && s.internalKeyboard().isActive(); }},
        {"dial pad", [](PhoneDriver& p) { return tapNamed(p, "ABPhone"); },
         [](Scene& s) { return s.main().PhoneCanvas && !stress::callOnShow(s); }},
        {"call list",
         [](PhoneDriver& p) { return tapNamed(p, "ABPhone") && tapNamed(p, "button_LastCalls"); },
         [](Scene& s) { return s.navigation().actNavMenu() == QLatin1String("PhoneLastCalls"); }},
        {"contact book", [](PhoneDriver& p) { return tapNamed(p, "ABContacts"); },
         [](Scene& s) { return s.navigation().actNavMenu() == QLatin1String("PhoneContactBook"); }},
        {"contact panel", openContactPanel, [](Scene& s) { return contactPanelOpen(s); }},
        {"ringing call", [](PhoneDriver& p) { return pressed(p, {Qt::Key_Space}); },
         [](Scene& s) { return s.telephone().activeCall_incoming(); }},
        {"call in progress",
         [](PhoneDriver& p) { return pressed(p, {Qt::Key_Space}) && tapNamed(p, "Call_Start"); },
         [](Scene& s) { return s.main().phone_activeCall && s.telephone().sensorsActive(); }},
        {"outgoing call", dialOut,
         [](Scene& s) { return s.main().phone_activeCall && !s.telephone().sensorsActive(); }},
        {"camera", [](PhoneDriver& p) { return tapNamed(p, "ABCamera"); },
         [](Scene& s) { return s.cameraApp().shown(); }},
        {"recorder", [](PhoneDriver& p) { return tapNamed(p, "ABRecorder"); },
         [](Scene& s) { return s.recorder().isOn(); }},
        {"viewer", openPicture, [](Scene& s) { return s.chat().window()->gallery()->isOpen(); }},
        {"menu", [](PhoneDriver& p) { return tapNamed(p, "ABSettings"); },
         [](Scene& s) { return s.main().MainMenuCanvas; }},
    };
    return all;
}

struct Icon {
    QString name;
    QPointF centre;
};

void iconsUnder(QQuickItem* item, std::vector<Icon>& icons)
{
    if (!item->isVisible())
        return;
    if (item->property("glyph").isValid() && item->property("badge").isValid())
        icons.push_back({item->objectName(), item->mapToScene(item->boundingRect().center())});
    for (QQuickItem* child : item->childItems())
        iconsUnder(child, icons);
}

// What a touch on the icon of that name opens, as the phone shows it now.
bool opensOf(Scene& scene, const QString& icon)
{
    const MAIN& main = scene.main();
    if (icon == QLatin1String("ABPhone") || icon == QLatin1String("ABContacts"))
        return main.PhoneCanvas && !stress::callOnShow(scene);
    if (icon == QLatin1String("ABChat"))
        return scene.chat().listShown() || scene.chat().window()->shown();
    if (icon == QLatin1String("ABSettings"))
        return main.MainMenuCanvas;
    if (icon == QLatin1String("ABCamera"))
        return scene.cameraApp().shown();
    if (icon == QLatin1String("ABRecorder"))
        return scene.recorder().isOn();
    return false;
}

class KeySweep {
public:
    KeySweep(const Start& start, const QString& dataDir)
        : m_start(start), m_phone({.size = {720, 1600}, .settingsJson = "{}", .dataDir = dataDir})
    {
        prepare();
        m_online = m_phone.scene().main().chatcontactIsOnline;
        iconsUnder(m_phone.window().contentItem(), m_icons);
    }

    // Runs the keys from the starting screen; the first rule broken, or an empty text.
    QString run(const std::vector<Qt::Key>& keys)
    {
        if (m_runs++ > 0 && !backHome())
            m_phone.restart();
        m_failures = failuresSoFar();
        prepare();
        if (!m_start.reach(m_phone) || (m_phone.advance(300), !m_start.reached(m_phone.scene())))
            return QStringLiteral("the starting screen was not reached");
        QString done;
        // A cover begun by one key and ended by the same key next gives back the screen it covered.
        QStringList look;
        Qt::Key covered = Qt::Key_unknown;
        for (Qt::Key key : keys) {
            done += QLatin1Char(' ') + keyName(key);
            const bool coverBefore = coverOn();
            const QStringList lookBefore = stress::lookOf(m_phone.window());
            // The green screen ends on the home screen whatever it covered.
            const bool givesBack =
                key != Qt::Key_G ||
                (stress::homeShown(m_phone.scene()) && !m_phone.scene().cameraApp().shown()) ||
                m_phone.scene().lockScreen().isOn();
            const bool keysLive = !m_phone.scene().main().isWriting;
            m_history.before(m_phone.scene());
            m_phone.tapKey(key);
            m_phone.advance(300);
            if (const QString fault = broken(); !fault.isEmpty())
                return QStringLiteral("after%1: %2").arg(done, fault);
            const bool reset = keysLive && key == Qt::Key_R;
            if (const QString fault = m_history.after(m_phone.scene(), reset, keysLive && key == Qt::Key_X);
                !fault.isEmpty())
                return QStringLiteral("after%1: %2").arg(done, fault);
            if (covered == key && !coverOn()) {
                m_phone.advance(400);
                if (const QString fault = stress::lookChanged(look, stress::lookOf(m_phone.window()));
                    !fault.isEmpty())
                    return QStringLiteral("after%1: %2").arg(done, fault);
            }
            covered = !coverBefore && coverOn() && givesBack && !stress::callOnShow(m_phone.scene())
                          ? key
                          : Qt::Key_unknown;
            look = lookBefore;
        }
        if (const QString fault = iconTapped(); !fault.isEmpty())
            return QStringLiteral("after%1: %2").arg(done, fault);
        return {};
    }

    int icons() const { return int(m_icons.size()); }

private:
    void prepare()
    {
        MAIN& main = m_phone.scene().main();
        main.ABCameraToggle = true;
        main.ABRecorderToggle = true;
        main.ABClockToggle = true;
        main.outgoingAnswerWait = 20;                    // above ten seconds the operator's V connects it
        m_phone.scene().homeScreen().UpdateInboxNotes(); // the grid with the apps switched on
        m_phone.advance(300);
    }

    // Back to the idle home screen by the operator's own keys, which is much faster than a
    // restart; false when the phone is not plainly there afterwards.
    bool backHome()
    {
        if (failuresSoFar() != m_failures)
            return false;
        Scene& scene = m_phone.scene();
        MAIN& main = scene.main();
        if (main.isWriting || main.CameraAdjustmentCanvas)
            return false;
        const auto key = [&](Qt::Key k) {
            m_phone.tapKey(k);
            m_phone.advance(50);
        };
        if (main.gsOn)
            key(Qt::Key_G);
        if (main.DBCanvas)
            key(Qt::Key_D);
        if (main.AlarmCanvas)
            key(Qt::Key_A);
        if (main.blackscreenIsOn)
            key(Qt::Key_B);
        if (main.brightnessControl)
            key(Qt::Key_H);
        for (int i = 0; i < 2 && (main.phone_activeCall || scene.telephone().activeCall_incoming()); ++i)
            key(Qt::Key_Space);
        if (scene.cameraApp().shown())
            scene.cameraApp().showCameraApp(false);
        key(Qt::Key_Q);
        key(Qt::Key_R);
        main.set(&PhoneState::chatcontactIsOnline, m_online);
        main.set(&PhoneState::chatcontactIsWriting, false);
        main.lockscreenValue = 0;
        m_phone.advance(100);
        return failuresSoFar() == m_failures && stress::homeShown(scene) && !main.brightnessControl &&
               stress::appScreensShown(scene).isEmpty() && !stress::overlayOnShow(scene) &&
               scene.navigation().actNavMenu() == QLatin1String("HomeScreen") && !main.isWriting &&
               scene.navigation().showNavigationBar();
    }

    static int failuresSoFar()
    {
        return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
    }

    QString broken()
    {
        if (failuresSoFar() != m_failures)
            return QStringLiteral("a warning or a failed check");
        Scene& scene = m_phone.scene();
        if (QString fault = stress::screenRuleBroken(scene); !fault.isEmpty())
            return fault;
        if (QString fault = stress::coverRuleBroken(scene, m_phone.window()); !fault.isEmpty())
            return fault;
        if (QString fault = stress::heldButNotShown(scene, m_phone.window()); !fault.isEmpty())
            return fault;
        return stress::shownAgainstRecord(scene);
    }

    bool coverOn()
    {
        const MAIN& main = m_phone.scene().main();
        return main.blackscreenIsOn || main.gsOn || main.DBCanvas || main.AlarmCanvas;
    }

    // A tap where each home icon lies must not open that icon's app unless the home screen is on
    // show; a tap that opens something else ends the probing, as the screen is no longer the one
    // under test.
    QString iconTapped()
    {
        for (const Icon& icon : m_icons) {
            Scene& scene = m_phone.scene();
            if (stress::homeShown(scene) && stress::appScreensShown(scene).isEmpty() &&
                !stress::overlayOnShow(scene))
                return {};
            if (opensOf(scene, icon.name))
                continue;
            const QStringList before = stress::appScreensShown(scene);
            const bool menu = scene.main().MainMenuCanvas;
            m_phone.tapAt(icon.centre);
            m_phone.advance(100);
            if (opensOf(m_phone.scene(), icon.name))
                return QStringLiteral("a tap on %1 opened its app through the screen on show").arg(icon.name);
            if (const QString fault = broken(); !fault.isEmpty())
                return QStringLiteral("after a tap on %1: %2").arg(icon.name, fault);
            if (stress::appScreensShown(m_phone.scene()) != before ||
                m_phone.scene().main().MainMenuCanvas != menu)
                return {};
        }
        return {};
    }

    const Start& m_start;
    PhoneDriver m_phone;
    std::vector<Icon> m_icons;
    int m_runs = 0;
    int m_failures = 0;
    stress::HistoryWatch m_history;
    bool m_online = false;
};

// The sequences of one starting screen: every pair, or in the short form two of them, each
// followed by each key that ends an overlay (the pair's second key again among them).
std::vector<std::vector<Qt::Key>> sequences(bool full)
{
    std::vector<std::vector<Qt::Key>> all;
    const auto add = [&](Qt::Key first, Qt::Key second) {
        all.push_back({first, second, second});
        for (Qt::Key end : overlayEnds)
            if (end != second)
                all.push_back({first, second, end});
    };
    if (!full) {
        add(Qt::Key_Space, Qt::Key_B);
        add(Qt::Key_L, Qt::Key_G);
        return all;
    }
    for (Qt::Key first : operatorKeys)
        for (Qt::Key second : operatorKeys)
            add(first, second);
    return all;
}
} // namespace

TEST(KeySweep, EveryPairOfOperatorKeysOnEveryScreenKeepsThePhonesRules)
{
    // The sample profile is made once; every start reads it as stored.
    QTemporaryDir dataDir;
    PhoneDriver({.settingsJson = fullProfile, .dataDir = dataDir.path()});

    const bool full = qEnvironmentVariableIntValue("KESTRUNE_KEY_SWEEP") != 0;
    const QString only = qEnvironmentVariable("KESTRUNE_KEY_SWEEP_START");
    const auto runs = sequences(full);
    for (const Start& start : starts()) {
        if (!only.isEmpty() && only != QLatin1String(start.name))
            continue;
        KeySweep sweep(start, dataDir.path());
        ASSERT_GE(sweep.icons(), 7) << "the home icons were not found";
        int faults = 0;
        for (const std::vector<Qt::Key>& keys : runs) {
            const QString fault = sweep.run(keys);
            if (fault.isEmpty())
                continue;
            ADD_FAILURE() << "from the " << start.name << " " << fault.toStdString();
            if (::testing::Test::HasFatalFailure() || ++faults == 10)
                break;
        }
        std::cout << start.name << ": " << runs.size() << " sequences" << std::endl;
    }
}
