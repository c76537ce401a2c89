#pragma once
// The central controller: holds the phone state on show, runs the phone's start-up, switches
// profiles, builds the bubble palette, makes ids and runs the call timer.

#include "Scripts/Controller/ScreenSwitcher.h"
#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/ScreenSwitch.h"
#include "Scripts/DataPersistance/IDataPersistance.h"

#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class BackgroundHandler;
class BigClock;
class Chat;
class ContactBook;
class HomeScreen;
class Pictures;
class LastCalls;
class Telephone;
class Timer;
class Clock;
class DataPersistanceManager;
class Screen;
class SkinHandler;

class MAIN : public PhoneState, public ScreenSwitch, public IDataPersistance {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
public:
    // PicturesNotCopied: a picture of the old profile could not be copied, so no profile is made
    // and the old one is loaded again, since a copy would otherwise name files it lacks or share
    // them with the old profile; the operator sees Pictures::notSavedText.
    enum class NewProfileResult { Created, Exists, InvalidName, SaveFailed, PicturesNotCopied };
    Q_ENUM(NewProfileResult)

    struct Peers {
        Clock& clock;
        Screen& screen;
        DataPersistanceManager& store;
        SkinHandler& skinHandler;
    };
    MAIN(Peers peers, QObject* parent = nullptr);

    // The screens that the controller switches, made after it since they need it themselves.
    void attach(ScreenSwitcher::Peers screens);
    void attach(Pictures& pictures) { m_pictures = &pictures; }
    void attachPhone(Telephone& telephone, LastCalls& lastCalls);
    void attach(ContactBook& contactBook);
    // Runs after every other component has started.
    void start();

    void CalculateTimeFormat();
    void ShowMenu(const QString& menuString, bool menuBool, const ChatHistoryPtr& history = {}) override;
    // The views' way to the screen switch.
    Q_INVOKABLE void showScreen(const QString& menuString, bool menuBool) { ShowMenu(menuString, menuBool); }
    void ShowMainMenu(bool activ) override;
    Q_INVOKABLE void StartCallTimer(double time);
    // An ended call stops its timer at once rather than at the next tick.
    void StopCallTimer();
    void LoadProfileSettings(const QString& profile);
    NewProfileResult CreateNewProfile(const QString& newName, bool keepData, const QString& oldProfile);
    Q_INVOKABLE void UpdateColors();
    static QString GenerateID();
    // The controller's popup panel, which covers every screen while it is shown. No popup is
    // ever put on it, so closing only hides it.
    void ShowPopup();
    void ClosePopup();

    void LoadData(const GameDataPtr& data) override;
    void SaveData(GameData& data) override;

signals:
    // The call timer's tick while the phone app is on show: seconds since the call connected.
    void displayTime(double seconds);
    // The last step of the start: the one-time conversions of old profiles are due.
    void conversionsDue();

private:
    bool copyPictures(const QString& oldProfile);
    // Takes a profile that could not be made wholly off the disk and goes back to the old one.
    void dropNewProfile(const QString& newName, const QString& oldProfile);
    void reloadPictures();
    void rebuildCallList();
    void rebuildContactList();

    Peers m_peers;
    std::unique_ptr<ScreenSwitcher> m_screens;
    BigClock* m_bigClock = nullptr;
    HomeScreen* m_homeScreen = nullptr;
    Chat* m_chat = nullptr;
    BackgroundHandler* m_background = nullptr;
    Pictures* m_pictures = nullptr;
    LastCalls* m_lastCalls = nullptr;
    ContactBook* m_contactBook = nullptr;
    std::vector<Timer*> m_callTimers;
};
