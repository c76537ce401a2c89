#pragma once
// The calls of the phone screen: outgoing calls that the actor places and that connect after
// their wait or on the operator's V key, incoming calls that the operator rings, and what the
// two call buttons do in each state. There is no audio: a call is layouts, texts, a vibration,
// the pulsing rings, the call timer and an entry in the call list.

#include "Scripts/Classes/Contact.h"

#include <QObject>
#include <QString>

#include <memory>

class CallRings;
class Clock;
class DataPersistanceManager;
class DialPad;
class Keyboard;
class LastCalls;
class Navigation;
class PhoneElements;
class PhoneLayout;
class PhoneState;
class Pictures;
class ScreenSwitch;
class Timer;
class Vibration;

class CallFlow : public QObject {
    Q_OBJECT
public:
    struct Peers {
        PhoneState& main;
        ScreenSwitch& screens;
        Navigation& navigation;
        const Pictures& pictures;
        const DataPersistanceManager& store;
        LastCalls& lastCalls;
        Keyboard& keyboard;
        Clock& clock;
        Vibration& vibration;
    };
    struct Parts {
        PhoneElements& elements;
        DialPad& dialPad;
        CallRings& rings;
        const PhoneLayout& layout;
    };
    // The actions bound to the call button and to the end button.
    enum class CallAction { Dial, Answer };
    enum class EndAction { DialPadEnd, OutgoingCancel, OutgoingHangUp, Decline, IncomingHangUp };

    static const std::vector<qint64> callpattern;

    CallFlow(Peers peers, Parts parts, QObject* parent = nullptr);
    ~CallFlow() override;

    void StartCall(const QString& callNumber, const QString& callName, const ContactPtr& contact);
    void StartIncomingCall(const QString& callNumber);
    void EndCall();
    void showActiveCall();
    void DisplayTime(double time);
    void StartVibration();
    void EndVibration();
    // The dial pad's buttons get their actions back.
    void bindDialPad();
    // The layout of a call that rings, in either direction, or is connected, shown again over
    // the dial pad; false when there is no call.
    bool reshowCall();

    void callButton();
    void endButton();

    bool activeCall_incoming() const { return m_incoming; }
    void setActiveCallIncoming(bool ringing);
    bool sensorsActive() const { return m_sensorsActive; }
    // The call in progress was placed on the phone.
    bool outgoing() const;
    CallAction callAction() const { return m_callAction; }
    EndAction endAction() const { return m_endAction; }

    static QString timeText(double seconds);

signals:
    void sensorsActiveChanged();
    void incomingChanged();
    void callTimerStarted(double from);
    void callTimerStopped();
    // The call is over, whichever way it ended; the phone screen shows the dial pad.
    void callEnded();

private:
    void dial();
    void AnswerCall(const ContactPtr& contact);
    void ConnectCall(double seconds);
    void connectStep();
    void stopConnecting();
    void loadCirclePicture(const QString& shownText);
    void incomingPicture();
    void outgoingLayout();
    void incomingLayout();
    // Logs the call into the call list when call notifications are on.
    void log(const QString& state, const QString& name, const QString& number);
    void setSensorsActive(bool active);

    Peers m_p;
    Parts m_parts;
    CallAction m_callAction = CallAction::Dial;
    EndAction m_endAction = EndAction::DialPadEnd;
    ContactPtr m_answered;
    // The ringing call fills the screen with its caller's picture over the solid background;
    // it keeps that look when it shows again.
    bool m_solidCall = false;
    bool m_incoming = false;
    bool m_sensorsActive = false;
    std::unique_ptr<Timer> m_connectWait;
    QMetaObject::Connection m_connectKey;
};
