#include "Scripts/Controller/ScreenSwitcher.h"

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/ScreenSwitch.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Home/HomeScreen.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Phone/LastCalls.h"
#include "Scripts/Phone/Telephone.h"
#include "Scripts/Shell/BackgroundHandler.h"
#include "Scripts/Shell/BigClock.h"
#include "Scripts/Shell/GreenScreen.h"
#include "Scripts/Shell/LockScreen.h"
#include "Scripts/Shell/Navigation.h"
#include "Scripts/Shell/Recorder.h"
#include "Scripts/Shell/STBar.h"

#include <utility>

namespace {
const QString Home = QStringLiteral("HomeScreen");
} // namespace

QString ScreenSwitcher::current() const
{
    return m_p.navigation.actNavMenu();
}

bool ScreenSwitcher::darkened() const
{
    return m_blanked || m_p.main.DBCanvas;
}

// The lock screen and the alarm have no navigation bar.
void ScreenSwitcher::navigationBar(bool show)
{
    m_p.navigation.setShowNavigationBar(show && !m_p.lockScreen.isOn() && !m_p.main.AlarmCanvas);
}

// The phone lies above the lock screen: on a locked phone it shows only for a call, and the
// lock screen steps aside until the call ends.
void ScreenSwitcher::phoneCanvas(bool show)
{
    m_p.main.set(&PhoneState::PhoneCanvas, show);
    if (show)
        lockAside();
}

bool ScreenSwitcher::callOnShow() const
{
    return m_p.main.PhoneCanvas && m_telephone &&
           (m_telephone->activeCall_incoming() || m_p.main.phone_activeCall);
}

void ScreenSwitcher::lockAside()
{
    if (m_p.main.lockscreenIsOn)
        m_p.lockScreen.setOn(false);
}

void ScreenSwitcher::lockBack()
{
    const PhoneState& main = m_p.main;
    if (main.lockscreenIsOn && !m_p.lockScreen.isOn() && !m_blanked && !main.AlarmCanvas && !callOnShow())
        m_p.self.ShowMenu(m_p.lockScreen.stageScreen(), true);
}

void ScreenSwitcher::ShowMenu(const QString& name, bool show, const ChatHistoryPtr& history)
{
    PhoneState& main = m_p.main;
    if (name == Home)
        homeScreen(show);
    else if (name == QLatin1String("Chat"))
        chatList(show);
    else if (name == QLatin1String("Chatwindow"))
        chatWindow(show, history);
    else if (name == QLatin1String("Phone"))
        phone(show);
    else if (name == QLatin1String("PhoneActiveCall"))
        activeCall(show);
    else if (name == QLatin1String("PhoneLastCalls"))
        lastCalls(show);
    else if (name == QLatin1String("PhoneContactBook"))
        phoneContactBook(show);
    else if (name == QLatin1String("Lockscreen"))
        lockScreen(show, false);
    else if (name == QLatin1String("LockscreenPin"))
        lockScreen(show, true);
    else if (name == QLatin1String("StatusBar"))
        m_p.sTBar.showStatusbar(show);
    else if (name == QLatin1String("NavigationBar"))
        navigationBar(show);
    else if (name == QLatin1String("GreenScreen")) {
        if (show) {
            m_p.greenScreen.ShowGreenscreen();
            m_p.sTBar.showStatusbar(false);
            m_p.self.ShowMenu(QStringLiteral("NavigationBar"), false);
        } else {
            m_p.greenScreen.Close();
        }
    } else if (name == QLatin1String("Blackscreen"))
        blackScreen(show);
    else if (name == QLatin1String("BatteryDead"))
        batteryDead();
    else if (name == QLatin1String("Alarm"))
        alarm();
    else if (name == QLatin1String("Rekorder"))
        recorder(show);
    else if (name == QLatin1String("Brightness"))
        main.set(&PhoneState::BrightnessCanvas, show);
    else if (name == QLatin1String("ContactBook"))
        contactBookAlone(show);
}

// The contact book on its own, outside the phone app.
void ScreenSwitcher::contactBookAlone(bool show)
{
    if (!m_contactBook)
        return;
    if (show) {
        m_p.backgroundHandler.ChangeBG(QStringLiteral("ContactBook"));
        m_contactBook->DoContactBook();
    } else {
        m_contactBook->UndoContactBook();
    }
    m_p.sTBar.showStatusbar(show);
    navigationBar(show);
    m_contactBook->setShowContactBook(show);
}

void ScreenSwitcher::homeScreen(bool show)
{
    PhoneState& main = m_p.main;
    if (show) {
        m_p.backgroundHandler.ChangeBG(Home);
        m_p.homeScreen.UpdateInboxNotes();
    }
    // While the phone is locked the home screen stays under the lock: no grid, no navigation bar,
    // and the lock screen's dark layer, which a cover that gives the home screen back (the empty
    // battery, the green screen) must not take away.
    const bool underLock = m_p.lockScreen.isOn();
    m_p.homeScreen.setShowHomescreen(show && !underLock);
    m_p.sTBar.showStatusbar(show);
    m_p.bigClock.SetClockStatus(show);
    navigationBar(show);
    main.darkModeCanvas = show && (underLock || main.darkmodeToggle);
    main.AppButtonCanvas = show && !underLock;
    main.notify();
}

void ScreenSwitcher::chatList(bool show)
{
    Chat& chat = m_p.chat;
    chat.keyboardActive = false;
    chat.chatWindow = false;
    chat.isActive = show;
    chat.chatMenu = show;
    chat.screensSet();
    m_p.sTBar.showStatusbar(show);
    navigationBar(show);
    if (show) {
        m_p.backgroundHandler.ChangeBG(QStringLiteral("Chat"));
        m_p.main.set(&PhoneState::ChatCanvas, true);
        chat.MakeChatContactList();
    } else {
        chat.DestroyChatMenu();
        m_p.main.set(&PhoneState::ChatCanvas, false);
    }
}

void ScreenSwitcher::chatWindow(bool show, const ChatHistoryPtr& history)
{
    Chat& chat = m_p.chat;
    ChatWindow& window = *chat.window();
    if (show) {
        chat.isActive = true;
        // The window takes the list's place, however it was opened.
        chat.chatMenu = false;
        chat.keyboardActive = false;
        m_p.sTBar.showStatusbar(true);
        navigationBar(true);
        m_p.navigation.NavigationStateChange(QStringLiteral("Chatwindow"), history);
        m_p.backgroundHandler.ChangeBG(QStringLiteral("Chat"));
        if (history) {
            chat.chatWindow = true;
            window.setActStartingMsg(history->startingMsg);
            window.newChatWindow(history->ContactName);
            if (KeyboardControl* keyboard = window.keyboard()) {
                keyboard->showKeyboard(true);
                keyboard->AdjustInputFieldHeight();
            }
        }
        chat.screensSet();
        return;
    }
    m_chatCovered = false;
    window.clearHistory();
    if (KeyboardControl* keyboard = window.keyboard()) {
        if (keyboard->isActive())
            keyboard->switchKeyboard();
        keyboard->showKeyboard(false);
    }
    window.setShown(false);
    chat.chatWindow = false;
    chat.chatMenu = false;
    chat.screensSet();
    // The playback goes back to the active chat's starting message.
    if (const ChatHistoryPtr active = m_p.store.gameData()->chats.ChatList->find(m_p.main.active_chat))
        window.setActStartingMsg(active->startingMsg);
}

// The dial pad, the same both ways: hiding it lays it out for its next showing.
void ScreenSwitcher::phone(bool show)
{
    phoneCanvas(show);
    m_p.sTBar.showStatusbar(show);
    m_p.backgroundHandler.ChangeBG(Home);
    const bool dialPad = !m_telephone || m_telephone->showPhone();
    if (m_telephone && dialPad)
        m_telephone->changeColor(QStringLiteral("default"));
    m_p.self.ShowMenu(QStringLiteral("NavigationBar"), dialPad);
}

// Hidden, the call goes on unseen.
void ScreenSwitcher::activeCall(bool show)
{
    PhoneState& main = m_p.main;
    phoneCanvas(show);
    m_p.sTBar.showStatusbar(show);
    if (!show)
        return;
    m_p.backgroundHandler.ChangeBG(Home);
    main.set(&PhoneState::phone_activeCall, true);
    if (m_telephone) {
        m_telephone->showActiveCall();
        m_telephone->changeColor(QStringLiteral("default"));
    }
    m_p.self.ShowMenu(QStringLiteral("NavigationBar"), false);
}

void ScreenSwitcher::lastCalls(bool show)
{
    if (show) {
        m_p.backgroundHandler.ChangeBG(QStringLiteral("Phone"));
        m_p.navigation.NavigationStateChange(QStringLiteral("PhoneLastCalls"));
        if (m_telephone) {
            m_telephone->showLastCalls();
            m_telephone->changeColor(QString());
        }
        if (m_lastCalls)
            m_lastCalls->DoLastCalls();
    } else {
        if (m_lastCalls)
            m_lastCalls->UndoLastCalls();
        if (m_telephone)
            m_telephone->changeColor(QStringLiteral("default"));
    }
    phoneCanvas(show);
    m_p.sTBar.showStatusbar(show);
    m_p.self.ShowMenu(QStringLiteral("NavigationBar"), true);
}

// The contact book inside the phone app.
void ScreenSwitcher::phoneContactBook(bool show)
{
    if (show) {
        m_p.backgroundHandler.ChangeBG(QStringLiteral("Phone"));
        if (m_telephone) {
            m_telephone->showContacts();
            m_telephone->changeColor(QString());
            m_telephone->SetMenuBtns(3);
        }
        if (m_contactBook)
            m_contactBook->DoContactBook();
        m_p.navigation.NavigationStateChange(QStringLiteral("PhoneContactBook"));
    } else {
        if (m_contactBook)
            m_contactBook->UndoContactBook();
        if (m_telephone)
            m_telephone->changeColor(QStringLiteral("default"));
    }
    m_p.sTBar.showStatusbar(show);
    phoneCanvas(show);
    m_p.self.ShowMenu(QStringLiteral("NavigationBar"), true);
}

// The black screen and the alarm cover an open chat window rather than close it: when they end,
// the take goes on with what it had revealed and sent. Any other screen is hidden and shown.
void ScreenSwitcher::coverCurrent(bool cover)
{
    ChatWindow& window = *m_p.chat.window();
    // A second cover over a covered window (the black screen over the alarm) keeps it as it is.
    if (cover && current() == QLatin1String("Chatwindow") && (window.shown() || m_chatCovered)) {
        m_chatCovered = true;
        // The keyboard stays as it is: hidden with the window, it keeps the history's height, so
        // the rows come back where the actor left them.
        window.setShown(false);
        return;
    }
    if (cover) {
        m_p.self.ShowMenu(current(), false);
        return;
    }
    const bool uncover = std::exchange(m_chatCovered, false) && current() == QLatin1String("Chatwindow");
    m_p.self.ShowMenu(current(), true);
    if (uncover)
        window.setShown(true);
}

void ScreenSwitcher::lockScreen(bool show, bool pinStage)
{
    PhoneState& main = m_p.main;
    LockScreen& lock = m_p.lockScreen;
    if (show) {
        // The alarm lies over the lock screen: a phone locked under it shows the lock screen,
        // in the stage asked for, when the alarm ends.
        if (main.AlarmCanvas) {
            lock.setUnlockSlider(!pinStage);
            return;
        }
        m_p.self.ShowMenu(current(), false);
        m_p.self.ShowMenu(Home, true);
        m_p.self.ShowMenu(Home, false);
        m_p.sTBar.showStatusbar(true);
        m_p.navigation.NavigationStateChange(Home);
        lock.setTryAgain(false);
        lock.setUnlockSlider(!pinStage);
        main.set(&PhoneState::darkModeCanvas, true);
        m_p.backgroundHandler.setBlurred(true);
        lock.setOn(true);
    } else {
        lock.setOn(false);
        m_p.self.ShowMenu(Home, true);
        main.set(&PhoneState::darkModeCanvas, main.darkmodeToggle);
        m_p.backgroundHandler.setBlurred(main.blurToggle);
    }
}

// The brightness to come back to is the one from before the screen went dark, or what the
// operator chose on the panel since: a blank over a blank (B and then the sensor, D and then B)
// keeps it.
void ScreenSwitcher::blackScreen(bool show)
{
    PhoneState& main = m_p.main;
    BackgroundHandler& background = m_p.backgroundHandler;
    if (show) {
        coverCurrent(true);
        if (!darkened())
            background.startBrightness = background.brightness();
        m_blanked = true;
        background.ChangeBG(QStringLiteral("Blackscreen"));
        m_p.sTBar.showStatusbar(false);
        m_p.self.ShowMenu(QStringLiteral("NavigationBar"), false);
        lockAside();
    } else {
        m_blanked = false;
        background.setBrightness(background.startBrightness);
        coverCurrent(false);
        main.set(&PhoneState::blackscreenIsOn, false);
        lockBack();
    }
}

void ScreenSwitcher::batteryDead()
{
    PhoneState& main = m_p.main;
    BackgroundHandler& background = m_p.backgroundHandler;
    if (!main.DBCanvas && !darkened())
        background.startBrightness = background.brightness();
    main.set(&PhoneState::DBCanvas, !main.DBCanvas);
    m_p.self.ShowMenu(QStringLiteral("NavigationBar"), !main.DBCanvas);
    if (main.DBCanvas) {
        background.ChangeBG(QStringLiteral("Blackscreen"));
    } else {
        // Leaving the empty battery gives the brightness back, as leaving the black screen does.
        if (!m_blanked)
            background.setBrightness(background.startBrightness);
        m_p.self.ShowMenu(current(), true);
    }
}

void ScreenSwitcher::alarm()
{
    PhoneState& main = m_p.main;
    if (main.AlarmCanvas) {
        main.set(&PhoneState::AlarmCanvas, false);
        coverCurrent(false);
        lockBack();
        if (main.vibration && m_telephone) {
            m_telephone->EndVibration();
            // A call that rang under the alarm rings on.
            if (m_telephone->activeCall_incoming())
                m_telephone->StartVibration();
        }
    } else {
        coverCurrent(true);
        lockAside();
        main.set(&PhoneState::AlarmCanvas, true);
        // Whatever it covers, a screen that keeps its bar when hidden (the chat window, the dial
        // pad, the lists) included: the bar's home key would change that screen unseen.
        navigationBar(false);
        m_p.backgroundHandler.ChangeBG(Home);
        m_p.sTBar.showStatusbar(true);
        if (main.vibration && m_telephone)
            m_telephone->StartVibration();
    }
}

void ScreenSwitcher::recorder(bool show)
{
    if (!show) {
        m_p.recorder.stopForHiding();
        return;
    }
    m_p.self.ShowMenu(Home, false);
    m_p.sTBar.showStatusbar(true);
    m_p.self.ShowMenu(QStringLiteral("NavigationBar"), true);
    m_p.navigation.NavigationStateChange(QStringLiteral("Rekorder"));
    m_p.backgroundHandler.ChangeBG(QStringLiteral("Rekorder"));
    m_p.recorder.setOn(true);
}
