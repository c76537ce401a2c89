#pragma once
// Shows and hides every named screen and overlay of the phone: its canvas, the background
// behind it, the status bar and the navigation bar, and for some names the screen record.

#include "Scripts/Classes/ChatHistory.h"

#include <QString>

class BackgroundHandler;
class Chat;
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

    void ShowMenu(const QString& menuString, bool menuBool, const ChatHistoryPtr& history);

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
    QString current() const;
    // The black screen or the empty battery has taken the brightness down.
    bool darkened() const;

    Peers m_p;
    bool m_blanked = false;
};
