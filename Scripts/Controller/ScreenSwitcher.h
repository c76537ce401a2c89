#pragma once
// Shows and hides every named screen and overlay of the phone: its canvas, the background
// behind it, the status bar and the navigation bar, and for some names the screen record.

#include "Scripts/Classes/ChatHistory.h"

#include <QString>

class BackgroundHandler;
class Chat;
class ContactBook;
class DataPersistanceManager;
class BigClock;
class GreenScreen;
class HomeScreen;
class LockScreen;
class Navigation;
class PhoneState;
class Recorder;
class ScreenSwitch;
class STBar;
class LastCalls;
class Telephone;

class ScreenSwitcher {
public:
    struct Peers {
        PhoneState& main;
        ScreenSwitch& self; // chained calls go through the controller again
        Navigation& navigation;
        HomeScreen& homeScreen;
        STBar& sTBar;
        BigClock& bigClock;
        BackgroundHandler& backgroundHandler;
        LockScreen& lockScreen;
        GreenScreen& greenScreen;
        Chat& chat;
        const DataPersistanceManager& store;
        Recorder& recorder;
    };
    explicit ScreenSwitcher(Peers peers) : m_p(peers) {}
    // The phone app's screens, made after the controller.
    void attachPhone(Telephone& telephone, LastCalls& lastCalls)
    {
        m_telephone = &telephone;
        m_lastCalls = &lastCalls;
    }

    void ShowMenu(const QString& menuString, bool menuBool, const ChatHistoryPtr& history);
    // A locked phone comes back to its lock screen when the call over it ends.
    void callEnded() { lockBack(); }
    // The contact book is made after the picture store, which comes after the screens.
    void attach(ContactBook& contactBook) { m_contactBook = &contactBook; }

private:
    void homeScreen(bool show);
    void chatList(bool show);
    void chatWindow(bool show, const ChatHistoryPtr& history);
    void lockScreen(bool show, bool pinStage);
    void blackScreen(bool show);
    void batteryDead();
    void alarm();
    void recorder(bool show);
    void navigationBar(bool show);
    void phone(bool show);
    void activeCall(bool show);
    void lastCalls(bool show);
    void phoneContactBook(bool show);
    void coverCurrent(bool cover);
    void phoneCanvas(bool show);
    // A cover over a locked phone takes the lock screen's place, and the lock screen comes back
    // in its stage when nothing covers the phone any more; the phone stays locked throughout.
    void lockAside();
    void lockBack();
    bool callOnShow() const;
    void contactBookAlone(bool show);
    QString current() const;
    // The black screen or the empty battery has taken the brightness down.
    bool darkened() const;

    Peers m_p;
    Telephone* m_telephone = nullptr;
    LastCalls* m_lastCalls = nullptr;
    ContactBook* m_contactBook = nullptr;
    bool m_blanked = false;
    bool m_chatCovered = false; // a chat window under the black screen or the alarm
};
