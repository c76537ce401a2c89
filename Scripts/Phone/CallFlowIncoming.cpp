// The incoming side of the call flow, the end of every call and the call screen shown again.

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/ScreenSwitch.h"
#include "Scripts/Phone/CallFlow.h"
#include "Scripts/Phone/CallRings.h"
#include "Scripts/Phone/DialPad.h"
#include "Scripts/Phone/PhoneElements.h"
#include "Scripts/Phone/PhoneLayout.h"
#include "platform/Timer.h"
#include "platform/Vibration.h"

#include <cmath>

// Sets up the ringing screen and the two button actions. It calls neither setActiveCallIncoming()
// nor StartVibration(), so whoever rings the call has to do both; without the first, reshowCall()
// doesn't know the call is ringing.
void CallFlow::StartIncomingCall(const QString& callNumber)
{
    m_p.main.set(&PhoneState::PhoneCanvas, true);
    incomingLayout();
    m_parts.rings.StartCallBtnAnimations();
    m_callAction = CallAction::Answer;
    m_endAction = EndAction::Decline;
    // endButton() reads this text back from the pad when it logs the call as declined or ended.
    m_parts.dialPad.setNumber(callNumber);
    incomingPicture();
}

// Leaves the background look alone, so reshowCall() can set it just before and have both go out
// with the one change signal.
void CallFlow::incomingLayout()
{
    PhoneElements& e = m_parts.elements;
    e.infoPanelTall = true;
    e.headerItems = e.numberpad = e.backButton = e.videoButton = e.callingDots = false;
    e.lastCallsView = e.tabBar = false;
    e.infoPanel = e.buttonsPanel = e.callButton = e.endButton = e.buttonSpacer = true;
    e.callingDotsSpacer = e.pictureMask = e.stateLine = e.bottomSpacer = true;
    e.callstateText = QStringLiteral("Eingehender Anruf");
    e.bottomSpacerHeight = m_parts.layout.bottomSpacerHeight();
    emit e.changed();
}

void CallFlow::incomingPicture()
{
    PhoneElements& e = m_parts.elements;
    const PhoneState& main = m_p.main;
    // A picture mode other than 0 puts the caller's picture on the whole background; mode 0 shows
    // the same picture in the circle.
    if (main.icActiveprofilePicture && main.icPictureMode != 0) {
        e.backgroundLook = PhoneElements::Look::Solid;
        e.profilePictureVisible = false;
        e.backgroundPicture = m_p.pictures.LoadICProfilepicture();
    } else if (main.icActiveprofilePicture) {
        e.backgroundLook = PhoneElements::Look::Normal;
        e.profilePictureVisible = true;
        e.profilePicture = m_p.pictures.LoadICProfilepicture();
    } else {
        // No look is set here: the one in place stays, which is Normal after EndCall().
        e.profilePictureVisible = false;
    }
    m_solidCall = e.backgroundLook == PhoneElements::Look::Solid;
    emit e.changed();
}

// Turns the ringing call into a connected one. The flags move together, because reshowCall() reads
// them: incoming goes off, phone_activeCall and the sensors go on. Rings and vibration stop here
// as well.
void CallFlow::AnswerCall(const ContactPtr& contact)
{
    PhoneElements& e = m_parts.elements;
    PhoneState& main = m_p.main;
    const bool timer = main.outgoingCallTimerToggle;
    e.backgroundLook = PhoneElements::Look::Normal;
    e.headerItems = e.callButton = e.buttonSpacer = e.numberpad = e.backButton = e.videoButton = false;
    e.callingDots = e.callingDotsSpacer = e.lastCallsView = e.tabBar = false;
    e.infoPanel = e.buttonsPanel = e.endButton = e.pictureMask = e.stateLine = true;
    e.timerLabel = timer;
    e.callstateText = QStringLiteral("Verbunden");
    emit e.changed();
    m_parts.rings.StopCallBtnAnimations();
    setActiveCallIncoming(false);
    main.set(&PhoneState::phone_activeCall, true);
    setSensorsActive(true);
    EndVibration();
    if (timer)
        emit callTimerStarted(0);
    // Replaces Decline, so that ending the call from now on logs an incoming call and not a missed
    // one.
    m_endAction = EndAction::IncomingHangUp;
    m_answered = contact;
}

// Brings back the resting state from any point of a call, ringing, waiting or connected, and also
// runs when the end button is pressed with no call. It logs nothing and clears the dial pad and
// m_answered, so whatever the call list needs has to be read before.
void CallFlow::EndCall()
{
    // Comes first, so that a pending timer or V key can't connect a call that is already over.
    stopConnecting();
    emit callTimerStopped();
    PhoneElements& e = m_parts.elements;
    m_p.main.set(&PhoneState::phone_activeCall, false);
    setActiveCallIncoming(false);
    setSensorsActive(false);
    // The full-screen caller picture goes, and with it its turn.
    e.backgroundPicture = {};
    e.backgroundLook = PhoneElements::Look::Normal;
    m_parts.rings.StopCallBtnAnimations();
    e.infoPanelTall = false;
    e.headerItems = e.callButton = e.numberpad = e.tabBar = true;
    e.endButton = e.buttonSpacer = e.callingDots = e.callingDotsSpacer = e.pictureMask = false;
    e.stateLine = e.bottomSpacer = e.timerLabel = false;
    m_callAction = CallAction::Dial;
    m_answered.reset();
    m_parts.dialPad.clear();
    emit e.changed();
    EndVibration();
    m_p.screens.ShowMenu(QStringLiteral("NavigationBar"), true);
    // Sent last, when flags, layout and dial pad are all reset, so a receiver sees the finished
    // state.
    emit callEnded();
}

// Draws the connected layout again without changing the call's state. The call timer isn't started
// anew; its label is filled from the saved time, so it doesn't show an old text until the next
// update.
void CallFlow::showActiveCall()
{
    PhoneElements& e = m_parts.elements;
    const bool timer = m_p.main.outgoingCallTimerToggle;
    e.infoPanelTall = true;
    e.headerItems = e.callButton = e.buttonSpacer = e.numberpad = e.backButton = e.videoButton = false;
    e.callingDots = e.callingDotsSpacer = e.lastCallsView = e.tabBar = false;
    e.infoPanel = e.buttonsPanel = e.endButton = e.stateLine = true;
    e.timerLabel = timer;
    e.callstateText = QStringLiteral("Verbunden");
    emit e.changed();
    if (timer)
        DisplayTime(m_p.main.timerSaveFloat);
}

// A black screen, the alarm or the lock screen that goes away over a ringing call brings the
// call back, not the dial pad under it; the rings start again, the actions stay. A connected
// call left for another screen comes back the same way when the phone is opened again.
bool CallFlow::reshowCall()
{
    PhoneElements& e = m_parts.elements;
    // The order matters. A ringing incoming call isn't active yet, so it is tested first; an
    // outgoing call is active from StartCall() on, so the sensors tell whether it still waits;
    // what is left is a connected call.
    if (m_incoming) {
        e.backgroundLook = m_solidCall ? PhoneElements::Look::Solid : PhoneElements::Look::Normal;
        incomingLayout();
        m_parts.rings.StartCallBtnAnimations();
        return true;
    }
    if (m_p.main.phone_activeCall && !m_sensorsActive && outgoing()) {
        e.backgroundLook = m_solidCall ? PhoneElements::Look::Solid : PhoneElements::Look::Normal;
        outgoingLayout();
        return true;
    }
    if (m_p.main.phone_activeCall) {
        e.backgroundLook = m_solidCall ? PhoneElements::Look::Solid : PhoneElements::Look::Normal;
        showActiveCall();
        return true;
    }
    return false;
}

// Formats as hh:mm:ss and drops fractions: 3725.9 gives 1 hour, 62 % 60 = 2 minutes and 5 seconds,
// so 01:02:05. Two digits are a minimum, so 100 hours show three.
QString CallFlow::timeText(double seconds)
{
    auto twoDigits = [](qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    const qint64 hours = qint64(std::floor(seconds / 3600));
    const qint64 minutes = qint64(std::floor(seconds / 60)) % 60;
    const qint64 secs = qint64(std::floor(std::fmod(seconds, 60)));
    return twoDigits(hours) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':') + twoDigits(secs);
}

void CallFlow::DisplayTime(double time)
{
    m_parts.elements.callTimerText = timeText(time);
    emit m_parts.elements.changed();
}

void CallFlow::StartVibration()
{
    m_p.vibration.vibrate(callpattern, 1);
}

void CallFlow::EndVibration()
{
    m_p.vibration.cancel();
}
