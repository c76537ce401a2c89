#pragma once
// The operator's keys during a take: each press acts once, in the order of the key map, unless
// a menu, the picture viewer or an edit is open.

#include "Scripts/Classes/ChatHistory.h"
#include <QObject>

#include <QSet>

class Chat;
class DataPersistanceManager;
class GreenScreen;
class HomeScreen;
class Keyboard;
class LockScreen;
class Navigation;
class Notification;
class PhoneState;
class ScreenSwitch;
class STBar;
class LastCalls;
class Telephone;
class Tooltip;

class OperatorKeys : public QObject {
    Q_OBJECT
public:
    struct Peers {
        Keyboard& keyboard;
        PhoneState& main;
        ScreenSwitch& screens;
        Navigation& navigation;
        DataPersistanceManager& store;
        STBar& sTBar;
        HomeScreen& homeScreen;
        GreenScreen& greenScreen;
        LockScreen& lockScreen;
        Tooltip& tooltip;
        Chat& chat;
        Notification& notification;
    };
    explicit OperatorKeys(Peers peers, QObject* parent = nullptr);
    // The phone app, made after the keys.
    void attachPhone(Telephone& telephone, LastCalls& lastCalls)
    {
        m_telephone = &telephone;
        m_lastCalls = &lastCalls;
    }

    // Reads the keys pressed since the last reading, in the key map's order.
    void inputListener();

private:
    void press(int key);
    // Space: rings, ends a ringing call unanswered (true) or ends the call in progress.
    bool callKey();
    void logCall(const QString& state, const QString& name, const QString& number);
    void greenScreenKey();
    void reload();
    void nextMessage();
    void lock();
    void home();
    ChatHistoryPtr activeChat() const;

    Peers m_p;
    Telephone* m_telephone = nullptr;
    LastCalls* m_lastCalls = nullptr;
    QSet<int> m_pressed;
    bool m_readingQueued = false;
};
