/*
 * Runs a call as a small state machine in which m_callAction and m_endAction decide what the two
 * buttons do. dial() resolves the typed text, StartCall() lays out the screen, and ConnectCall()
 * waits for a timer or a key before connectStep() shows the call as connected. endButton() logs
 * the call by its end action and then hands over to EndCall(). The peers and parts are held by
 * reference, so they must outlive this object.
 */
#include "Scripts/Phone/CallFlow.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/ScreenSwitch.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Phone/CallRings.h"
#include "Scripts/Phone/DialPad.h"
#include "Scripts/Phone/LastCalls.h"
#include "Scripts/Phone/PhoneElements.h"
#include "Scripts/Phone/PhoneLayout.h"
#include "Scripts/Shell/Navigation.h"
#include "platform/Keyboard.h"
#include "platform/Log.h"
#include "platform/Timer.h"
#include "platform/Vibration.h"

#include <cmath>

namespace {
const QString Phone = QStringLiteral("Phone");
const QString ActiveCall = QStringLiteral("PhoneActiveCall");
// Above this many seconds an outgoing call waits for the operator's V key.
constexpr double longestWait = 10;
} // namespace

const std::vector<qint64> CallFlow::callpattern{200, 500, 200, 500, 800};

CallFlow::CallFlow(Peers peers, Parts parts, QObject* parent) : QObject(parent), m_p(peers), m_parts(parts) {}

CallFlow::~CallFlow() = default;

// Read from the end action, which EndCall() leaves as it is and bindDialPad() resets. Check
// phone_activeCall as well, as reshowCall() does, before taking this as a call in progress.
bool CallFlow::outgoing() const
{
    return m_endAction == EndAction::OutgoingCancel || m_endAction == EndAction::OutgoingHangUp;
}

void CallFlow::setActiveCallIncoming(bool ringing)
{
    if (m_incoming == ringing)
        return;
    m_incoming = ringing;
    emit incomingChanged();
}

void CallFlow::setSensorsActive(bool active)
{
    if (m_sensorsActive == active)
        return;
    m_sensorsActive = active;
    emit sensorsActiveChanged();
}

void CallFlow::bindDialPad()
{
    m_callAction = CallAction::Dial;
    m_endAction = EndAction::DialPadEnd;
}

void CallFlow::callButton()
{
    if (m_callAction == CallAction::Dial) {
        dial();
        return;
    }
    // No contact is passed, so m_answered stays null and endButton() logs the text on the dial pad
    // instead.
    AnswerCall({});
    m_p.navigation.NavigationStateChange(ActiveCall);
}

void CallFlow::endButton()
{
    // Taken before EndCall(), which clears the dial pad. During a call the pad holds the caller or
    // callee shown, not necessarily the digits typed.
    const QString shown = m_parts.dialPad.callNumberString();
    switch (m_endAction) {
    case EndAction::DialPadEnd:
        break;
    case EndAction::OutgoingCancel:
        // Outgoing entries carry the shown text as their name and leave the number empty, as that
        // text may be a contact's name.
        log(words::missedOutgoing, shown, {});
        break;
    case EndAction::OutgoingHangUp:
        log(words::outgoing, shown, {});
        break;
    case EndAction::Decline:
        log(words::missedIncoming, shown, {});
        break;
    case EndAction::IncomingHangUp:
        // m_answered is still set here because EndCall() resets it only after the entry is logged.
        if (m_answered)
            log(words::incoming, m_answered->name, m_answered->number);
        else
            log(words::incoming, shown, shown);
        break;
    }
    EndCall();
    // A call the operator left for another screen (Q, an app) ends where it was left: recording
    // the phone there would bring the phone back over that screen at the next cover's end.
    if (m_p.main.PhoneCanvas)
        m_p.navigation.NavigationStateChange(Phone);
}

void CallFlow::log(const QString& state, const QString& name, const QString& number)
{
    if (!m_p.main.callNotification)
        return;
    // One entry, zero days ago, so the call lands in today's group.
    m_p.lastCalls.GenerateCallListFromOne(1, state, name, number, 0);
    m_p.lastCalls.UpdateLastCalls();
}

// A typed number, or "*" and the number of a favourite.
void CallFlow::dial()
{
    const QString number = m_parts.dialPad.callNumberString();
    if (number.isEmpty())
        return;
    if (!number.startsWith(QLatin1Char('*'))) {
        // With number and name both empty, StartCall() falls back to the text on the dial pad.
        StartCall({}, {}, {});
        return;
    }
    const qint64 n = DialPad::speedDialIndex(number);
    const auto& favourites = m_p.store.gameData()->contacts.FavoriteList->items;
    // Slot 0 can't be dialled: with five items, 1 to 4 are valid. A number outside that range or
    // an empty slot clears the pad and places no call.
    if (n < 1 || n > qint64(favourites.size()) - 1 || !favourites[size_t(n)]) {
        m_parts.dialPad.clear();
        return;
    }
    const ContactPtr favourite = favourites[size_t(n)];
    StartCall({}, favourite->name, favourite);
}

// Places an outgoing call. The text shown is the first that isn't empty of number, name and typed
// text, and it replaces the dial pad's content, so `typed` has to be read first. The call counts
// as active from here on, before it connects.
void CallFlow::StartCall(const QString& callNumber, const QString& callName, const ContactPtr& contact)
{
    PhoneElements& e = m_parts.elements;
    m_p.main.set(&PhoneState::phone_activeCall, true);
    e.backgroundLook = PhoneElements::Look::Normal;
    m_p.screens.ShowMenu(QStringLiteral("NavigationBar"), false);
    const QString typed = m_parts.dialPad.callNumberString();
    const QString shown = !callNumber.isEmpty() ? callNumber : !callName.isEmpty() ? callName : typed;
    m_parts.dialPad.setNumber(shown);
    outgoingLayout();
    // Until the connection is made, the end button cancels, and the call is logged as a missed
    // outgoing one.
    m_endAction = EndAction::OutgoingCancel;
    if (!contact) {
        logs::message(QStringLiteral("Calling: ") + typed);
        logs::message(QStringLiteral("Try to find picture for ") + shown);
        loadCirclePicture(shown);
    } else if (contact->bigPicture) {
        // A contact with a big picture fills the background, so the round picture is hidden; other
        // calls look for a round picture by the shown text.
        e.backgroundLook = PhoneElements::Look::Solid;
        e.profilePictureVisible = false;
        e.backgroundPicture = m_p.pictures.GetBigImageSprite(contact->name);
    } else {
        loadCirclePicture(shown);
    }
    // Remembered for reshowCall(), which has to restore the look after a cover has gone.
    m_solidCall = e.backgroundLook == PhoneElements::Look::Solid;
    emit e.changed();
    ConnectCall(m_p.main.outgoingAnswerWait);
}

// Sets the ringing layout but leaves the background look alone, since StartCall() and reshowCall()
// choose it themselves.
void CallFlow::outgoingLayout()
{
    PhoneElements& e = m_parts.elements;
    e.infoPanelTall = true;
    e.headerItems = e.callButton = e.numberpad = e.backButton = e.videoButton = false;
    e.callingDotsSpacer = e.lastCallsView = e.tabBar = false;
    e.endButton = e.callingDots = e.pictureMask = e.stateLine = e.bottomSpacer = true;
    e.callstateText = QStringLiteral("Ausgehender Anruf");
    e.bottomSpacerHeight = m_parts.layout.bottomSpacerHeight();
    emit e.changed();
}

void CallFlow::loadCirclePicture(const QString& shownText)
{
    PhoneElements& e = m_parts.elements;
    e.pictureMask = true;
    e.profilePicture = m_p.pictures.LoadContactPicture(shownText);
    // Without a picture only the image is hidden; the mask stays visible.
    e.profilePictureVisible = !e.profilePicture.isNull();
}

// Waits for the connection in one of two ways. Up to and including 10 seconds a timer does it, so
// 2.5 becomes 2500 ms and a negative wait becomes 0; anything longer, such as 10.5, sets no timer
// and waits for the key.
void CallFlow::ConnectCall(double seconds)
{
    // Drops an earlier wait, so that two calls can't both connect or leave two key handlers
    // behind.
    stopConnecting();
    logs::message(QStringLiteral("ConnectCall()..."));
    if (seconds <= longestWait) {
        m_connectWait = std::make_unique<Timer>(m_p.clock);
        connect(m_connectWait.get(), &Timer::timeout, this, [this] {
            // The timer is still emitting its signal here, so it must not be destroyed at once.
            // Releasing it leaves m_connectWait null, and deleteLater() frees it once control is
            // back in the event loop.
            m_connectWait.release()->deleteLater();
            // The call may have stopped being active during the wait; then nothing connects and
            // the end action stays as it was.
            if (!m_p.main.phone_activeCall) {
                logs::message(QStringLiteral("Call: Connection aborted!"));
                setSensorsActive(false);
                return;
            }
            connectStep();
            logs::message(QStringLiteral("Call: Connected!"));
            m_endAction = EndAction::OutgoingHangUp;
        });
        m_connectWait->start(int(std::lround(std::max(0.0, seconds) * 1000)));
        return;
    }
    logs::message(QStringLiteral("Call: Waiting for Connection Input..."));
    m_connectKey = connect(&m_p.keyboard, &Keyboard::pressed, this, [this](int key) {
        // Like every operator key, off while the menu, the viewer or an edit is open.
        if (key != Qt::Key_V || m_p.main.isWriting)
            return;
        // One press connects the call; without this, a further V would restart the call timer.
        disconnect(m_connectKey);
        connectStep();
        m_endAction = EndAction::OutgoingHangUp;
    });
}

// Ends both kinds of wait. It may be called when neither is pending: the timer is checked for
// null, and disconnecting an empty connection does nothing.
void CallFlow::stopConnecting()
{
    if (m_connectWait)
        m_connectWait->stop();
    m_connectWait.reset();
    disconnect(m_connectKey);
}

void CallFlow::connectStep()
{
    PhoneElements& e = m_parts.elements;
    const bool timer = m_p.main.outgoingCallTimerToggle;
    if (timer)
        emit callTimerStarted(0);
    e.callstateText = QStringLiteral("Verbunden");
    e.callingDots = false;
    // The spacer takes the place of the timer label when the call timer is switched off.
    e.callingDotsSpacer = !timer;
    e.timerLabel = timer;
    emit e.changed();
    // A call left for another screen (the operator's way home or the lock) connects there and
    // leaves that screen recorded; under a cover the record still names the phone.
    if (m_p.navigation.actNavMenu() == Phone)
        m_p.navigation.NavigationStateChange(ActiveCall);
    // Also marks the outgoing call as connected: reshowCall() shows an active outgoing call
    // without sensors as still ringing.
    setSensorsActive(true);
}
