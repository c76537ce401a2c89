#include "Scripts/Controller/OperatorKeys.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/ScreenSwitch.h"
#include "Scripts/Core/Tooltip.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Home/HomeScreen.h"
#include "Scripts/Home/Notification.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Phone/LastCalls.h"
#include "Scripts/Phone/Telephone.h"
#include "Scripts/Shell/GreenScreen.h"
#include "Scripts/Shell/LockScreen.h"
#include "Scripts/Shell/Navigation.h"
#include "Scripts/Shell/STBar.h"
#include "platform/Keyboard.h"
#include "platform/Log.h"

namespace {
// The key map's order: keys pressed together act in this order.
const int keyOrder[] = {Qt::Key_O, Qt::Key_P, Qt::Key_G, Qt::Key_1, Qt::Key_2, Qt::Key_Space,
                        Qt::Key_R, Qt::Key_B, Qt::Key_X, Qt::Key_M, Qt::Key_H, Qt::Key_L,
                        Qt::Key_V, Qt::Key_Q, Qt::Key_D, Qt::Key_A};
} // namespace

OperatorKeys::OperatorKeys(Peers peers, QObject* parent) : QObject(parent), m_p(peers)
{
    connect(&m_p.keyboard, &Keyboard::pressed, this, &OperatorKeys::press);
}

void OperatorKeys::press(int key)
{
    m_pressed.insert(key);
    // The keys of one pass of the event loop are read together, as those of one frame.
    if (m_readingQueued)
        return;
    m_readingQueued = true;
    QMetaObject::invokeMethod(this, &OperatorKeys::inputListener, Qt::QueuedConnection);
}

void OperatorKeys::inputListener()
{
    m_readingQueued = false;
    const QSet<int> pressed = std::exchange(m_pressed, {});
    PhoneState& main = m_p.main;
    if (main.isWriting)
        return;
    for (int key : keyOrder) {
        if (!pressed.contains(key))
            continue;
        switch (key) {
        case Qt::Key_O:
            main.set(&PhoneState::chatcontactIsOnline, !main.chatcontactIsOnline);
            break;
        case Qt::Key_P:
            main.set(&PhoneState::chatcontactIsWriting, !main.chatcontactIsWriting);
            if (main.chatcontactIsWriting)
                m_p.chat.window()->ShowWritingBubble();
            else
                m_p.chat.window()->EndWritingBubble();
            break;
        case Qt::Key_G:
            greenScreenKey();
            break;
        case Qt::Key_1:
            if (main.gsOn)
                m_p.greenScreen.ChangeBG(QStringLiteral("down"));
            break;
        case Qt::Key_2:
            if (main.gsOn)
                m_p.greenScreen.ChangeBG(QStringLiteral("up"));
            break;
        case Qt::Key_Space:
            // A missed call ends the reading of this pass.
            if (main.incomingCallToggle && callKey())
                return;
            break;
        case Qt::Key_R:
            reload();
            break;
        case Qt::Key_B:
            main.set(&PhoneState::blackscreenIsOn, !main.blackscreenIsOn);
            m_p.screens.ShowMenu(QStringLiteral("Blackscreen"), main.blackscreenIsOn);
            break;
        case Qt::Key_X:
            if (m_p.navigation.actNavMenu() == QLatin1String("Chatwindow"))
                m_p.chat.window()->deleteLastIncomingMessage();
            break;
        case Qt::Key_M:
            nextMessage();
            break;
        case Qt::Key_H:
            main.set(&PhoneState::brightnessControl, !main.brightnessControl);
            m_p.screens.ShowMenu(QStringLiteral("Brightness"), main.brightnessControl);
            break;
        case Qt::Key_L:
            lock();
            break;
        case Qt::Key_Q:
            home();
            break;
        case Qt::Key_D:
            m_p.screens.ShowMenu(QStringLiteral("BatteryDead"), true);
            break;
        case Qt::Key_A:
            if (main.blackscreenIsOn)
                m_p.screens.ShowMenu(QStringLiteral("Blackscreen"), false);
            m_p.screens.ShowMenu(QStringLiteral("Alarm"), true);
            break;
        default:
            break;
        }
    }
}

void OperatorKeys::greenScreenKey()
{
    PhoneState& main = m_p.main;
    main.set(&PhoneState::gsOn, !main.gsOn);
    if (main.gsOn) {
        m_p.screens.ShowMenu(QStringLiteral("GreenScreen"), true);
        m_p.screens.ShowMenu(m_p.navigation.actNavMenu(), false);
    } else {
        m_p.screens.ShowMenu(QStringLiteral("GreenScreen"), false);
        // A locked phone comes back to its lock screen, which a call that rang over it had
        // taken the place of; the call goes on unseen.
        if (main.lockscreenIsOn && !m_p.lockScreen.isOn()) {
            m_p.screens.ShowMenu(m_p.lockScreen.stageScreen(), true);
            return;
        }
        // A screen that came up under the key colour, such as a call that rang meanwhile, gives
        // way to the home screen as it does to Q, rather than staying on show beside it.
        m_p.screens.ShowMenu(m_p.navigation.actNavMenu(), false);
        // The home screen comes back and is recorded, so the next take-over hides it.
        m_p.navigation.NavigationStateChange(QStringLiteral("HomeScreen"));
        m_p.screens.ShowMenu(QStringLiteral("HomeScreen"), true);
    }
}

void OperatorKeys::logCall(const QString& state, const QString& name, const QString& number)
{
    if (!m_p.main.callNotification || !m_lastCalls)
        return;
    m_lastCalls->GenerateCallListFromOne(1, state, name, number, 0);
    m_lastCalls->UpdateLastCalls();
}

bool OperatorKeys::callKey()
{
    if (!m_telephone)
        return false;
    PhoneState& main = m_p.main;
    Telephone& telephone = *m_telephone;
    ScreenSwitch& screens = m_p.screens;
    if (telephone.activeCall_incoming()) {
        logCall(words::missedIncoming, main.incomingCallName, main.incomingCallNumber);
        if (main.callNotification)
            m_p.notification.NewCallNote(main.incomingCallName, main.incomingCallNumber);
        telephone.EndCall();
        telephone.setActiveCallIncoming(false);
        // A call left for another screen is missed there; the home screen would come up under it.
        // A locked phone gives the call's place to its lock screen, at once or when the cover over
        // the call ends.
        if (!main.lockscreenIsOn &&
            (main.PhoneCanvas || m_p.navigation.actNavMenu() == QLatin1String("Phone"))) {
            screens.ShowMenu(QStringLiteral("Phone"), false);
            screens.ShowMenu(QStringLiteral("HomeScreen"), true);
            m_p.navigation.NavigationStateChange(QStringLiteral("HomeScreen"));
        }
        screens.ShowMenu(QStringLiteral("NavigationBar"), true);
        if (main.vibration)
            telephone.EndVibration();
        return true;
    }
    if (main.phone_activeCall) {
        // A call placed on the phone is logged as its end button would log it.
        const CallFlow& flow = telephone.flow();
        if (!flow.outgoing())
            logCall(words::incoming, main.incomingCallName, main.incomingCallNumber);
        else
            logCall(flow.sensorsActive() ? words::outgoing : words::missedOutgoing,
                    telephone.callNumberString(), {});
        if (main.blackscreenIsOn)
            screens.ShowMenu(QStringLiteral("Blackscreen"), false);
        telephone.EndCall();
        // Recorded as the end button records it, so that no later take-over brings the call back,
        // nor the end of a cover over its screen; a call left for another screen ends where it
        // was left.
        if (main.PhoneCanvas || m_p.navigation.actNavMenu() == QLatin1String("PhoneActiveCall"))
            m_p.navigation.NavigationStateChange(QStringLiteral("Phone"));
        screens.ShowMenu(QStringLiteral("NavigationBar"), true);
        return false;
    }
    if (main.blackscreenIsOn)
        screens.ShowMenu(QStringLiteral("Blackscreen"), false);
    if (main.vibration)
        telephone.StartVibration();
    QString text = !main.incomingCallName.isEmpty() ? main.incomingCallName : main.incomingCallNumber;
    if (text.isEmpty()) {
        main.set(&PhoneState::incomingCallName, QStringLiteral("Unbekannt"));
        text = main.incomingCallName;
    }
    screens.ShowMenu(m_p.navigation.actNavMenu(), false);
    screens.ShowMenu(QStringLiteral("Phone"), true);
    m_p.navigation.NavigationStateChange(QStringLiteral("Phone"));
    telephone.StartIncomingCall(text);
    telephone.setActiveCallIncoming(true);
    screens.ShowMenu(QStringLiteral("NavigationBar"), false);
    return false;
}

ChatHistoryPtr OperatorKeys::activeChat() const
{
    return m_p.store.gameData()->chats.ChatList->find(m_p.main.active_chat);
}

void OperatorKeys::reload()
{
    logs::message(QStringLiteral("Reload..."));
    m_p.store.LoadProfile();
    ChatWindow& window = *m_p.chat.window();
    if (!m_p.main.active_chat.isEmpty())
        if (const ChatHistoryPtr active = activeChat())
            window.setActStartingMsg(active->startingMsg);
    m_p.notification.NewTake();
    m_p.sTBar.UpdateStatusbar();
    const QString current = m_p.navigation.actNavMenu();
    if (current == QLatin1String("Chatwindow")) {
        window.ReloadChatHistory();
        m_p.sTBar.SetColors(QStringLiteral("white"));
    } else if (current == QLatin1String("Chat")) {
        m_p.chat.hiddenChats.clear();
        m_p.chat.DestroyChatMenu();
        m_p.chat.MakeChatContactList();
        m_p.sTBar.SetColors(QStringLiteral("white"));
    }
    if (m_lastCalls)
        m_lastCalls->ResetLastCalls(current == QLatin1String("PhoneLastCalls") ? QString()
                                                                               : QString(words::silent));
    m_p.homeScreen.UpdateInboxNotes();
    m_p.chat.hiddenChats.clear();
}

void OperatorKeys::nextMessage()
{
    PhoneState& main = m_p.main;
    if (main.active_chat.isEmpty()) {
        m_p.tooltip.Show(QStringLiteral("Active Chat not set!"), false);
        return;
    }
    if (main.blackscreenIsOn)
        m_p.screens.ShowMenu(QStringLiteral("Blackscreen"), false);
    main.set(&PhoneState::chatcontactIsWriting, false);
    const ChatHistoryPtr active = activeChat();
    if (!active)
        return;
    ChatWindow& window = *m_p.chat.window();
    if (m_p.navigation.actNavMenu() == QLatin1String("Chatwindow")) {
        window.revealNext(*active);
        return;
    }
    logs::message(QStringLiteral("Active Chat is: %1\nChat length: %2\nStarting Msg: %3\nAct startingMsg: %4")
                      .arg(active->ContactName, QString::number(active->history.size()),
                           QString::number(active->startingMsg), QString::number(window.actStartingMsg())));
    // The cursor counts the placeholder row that an "Empty Chat" opens with.
    const int last = int(active->history.size()) - (active->isEmpty ? 0 : 1);
    if (window.actStartingMsg() < last && main.msgNotification)
        m_p.notification.NewMsgNote(active);
}

void OperatorKeys::lock()
{
    PhoneState& main = m_p.main;
    if (!main.lockscreenIsOn) {
        main.set(&PhoneState::lockscreenIsOn, true);
        m_p.screens.ShowMenu(QStringLiteral("Lockscreen"), true);
        logs::message(QStringLiteral("Lockscreen is True"));
    } else if (main.lockscreenValue == 1) {
        m_p.lockScreen.setUnlockSlider(false);
    }
}

void OperatorKeys::home()
{
    PhoneState& main = m_p.main;
    m_p.screens.ShowMenu(m_p.navigation.actNavMenu(), false);
    m_p.navigation.NavigationStateChange(QStringLiteral("HomeScreen"));
    m_p.screens.ShowMenu(QStringLiteral("HomeScreen"), true);
    if (main.lockscreenIsOn) {
        main.set(&PhoneState::lockscreenIsOn, false);
        m_p.screens.ShowMenu(QStringLiteral("Lockscreen"), false);
    }
    if (main.blackscreenIsOn)
        m_p.screens.ShowMenu(QStringLiteral("Blackscreen"), false);
}
