/*
 * Passes the view's touches and other callers' requests on to the parts of the phone screen, and
 * switches the elements between the dial pad, the call list and the contacts. The call itself runs
 * in the call flow, which works on the same elements, dial pad, rings and layout by reference. A
 * touched tab goes through tabButton and checkMenuBtns to the screen switch, then to the colours
 * and last to the mark. The elements are plain fields, so code that sets them must also emit their
 * changed signal for the view to follow.
 */
#include "Scripts/Phone/Telephone.h"

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/ScreenSwitch.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Phone/CallRings.h"
#include "Scripts/Phone/DialPad.h"
#include "Scripts/Phone/LastCalls.h"
#include "Scripts/Phone/PhoneElements.h"
#include "Scripts/Phone/PhoneLayout.h"
#include "Scripts/Phone/PhoneTabs.h"
#include "Scripts/Shell/Navigation.h"

// Members are built in the order of their declaration: the elements before the tabs that refer to
// them, and the call flow last, because it takes references to four of the parts. It is destroyed
// first for the same reason.
Telephone::Telephone(Peers peers, QObject* parent)
    : QObject(parent), m_p(peers), m_layout(std::make_unique<PhoneLayout>(peers.screen)),
      m_elements(std::make_unique<PhoneElements>()), m_dialPad(std::make_unique<DialPad>()),
      m_tabs(std::make_unique<PhoneTabs>(*m_elements, peers.skins, peers.sTBar)),
      m_rings(std::make_unique<CallRings>()),
      m_flow(peers.call, {*m_elements, *m_dialPad, *m_rings, *m_layout})
{
    connect(&m_p.call.lastCalls, &LastCalls::callBackRequested, this, &Telephone::callBack);
    // The back and video keys follow the typed number, and rest while a call rings or runs.
    connect(m_dialPad.get(), &DialPad::numberChanged, this, &Telephone::checkNumber);
    connect(&m_p.call.main, &PhoneState::changed, this, &Telephone::checkNumber);
    connect(&m_flow, &CallFlow::incomingChanged, this, &Telephone::checkNumber);
    m_tabs->SetMenuBtns(m_tabs->activeMenu);
}

// Defined here because unique_ptr needs the complete types of the parts to delete them, and the
// header only declares them.
Telephone::~Telephone() = default;

const QString& Telephone::callNumberString() const
{
    return m_dialPad->callNumberString();
}

void Telephone::StartCall(const QString& callNumber, const QString& callName, const ContactPtr& contact)
{
    m_flow.StartCall(callNumber, callName, contact);
}

void Telephone::StartIncomingCall(const QString& callNumber)
{
    m_flow.StartIncomingCall(callNumber);
}

void Telephone::EndCall()
{
    m_flow.EndCall();
}

void Telephone::showActiveCall()
{
    m_flow.showActiveCall();
}

void Telephone::DisplayTime(double time)
{
    m_flow.DisplayTime(time);
}

void Telephone::StartVibration()
{
    m_flow.StartVibration();
}

void Telephone::EndVibration()
{
    m_flow.EndVibration();
}

// While a call rings or runs, the two keys stay as they are; otherwise both are shown exactly when
// a number is typed.
void Telephone::checkNumber()
{
    if (m_flow.activeCall_incoming() || m_flow.callAction() != CallFlow::CallAction::Dial ||
        m_p.call.main.phone_activeCall)
        return;
    const bool typed = !m_dialPad->callNumberString().isEmpty();
    // From the second digit on both keys are already right, so the view is spared an update.
    if (m_elements->backButton == typed && m_elements->videoButton == typed)
        return;
    m_elements->backButton = m_elements->videoButton = typed;
    emit m_elements->changed();
}

// Leaves the emit to the caller, which sets further elements first.
void Telephone::setHeadPanelActive(bool state)
{
    m_elements->headerItems = state;
}

bool Telephone::showPhone()
{
    // A call shown again keeps its elements, so this check must come before the reset below.
    if (m_flow.reshowCall())
        return false;
    PhoneElements& e = *m_elements;
    setHeadPanelActive(true);
    e.backgroundLook = PhoneElements::Look::Normal;
    e.infoPanel = e.buttonsPanel = e.callButton = e.numberpad = e.tabBar = true;
    e.endButton = e.backButton = e.videoButton = e.buttonSpacer = e.callingDots = false;
    e.callingDotsSpacer = e.pictureMask = e.stateLine = e.lastCallsView = e.contactsView = false;
    emit e.changed();
    m_rings->StopCallBtnAnimations();
    m_flow.bindDialPad();
    SetMenuBtns(1);
    // The reset above hid the back and video keys; a number still in the dial pad brings them
    // back.
    checkNumber();
    return true;
}

void Telephone::showLastCalls()
{
    PhoneElements& e = *m_elements;
    setHeadPanelActive(true);
    e.numberpad = e.infoPanel = e.buttonsPanel = e.contactsView = false;
    e.lastCallsView = true;
    emit e.changed();
    m_p.call.lastCalls.DoLastCalls();
    SetMenuBtns(2);
}

void Telephone::showContacts()
{
    PhoneElements& e = *m_elements;
    setHeadPanelActive(true);
    e.numberpad = e.infoPanel = e.buttonsPanel = e.lastCallsView = false;
    e.contactsView = true;
    emit e.changed();
    emit contactBookShown();
    SetMenuBtns(3);
}

void Telephone::SetMenuBtns(int actMenu)
{
    m_tabs->SetMenuBtns(actMenu);
}

void Telephone::changeColor(const QString& state)
{
    m_tabs->changeColor(state);
}

void Telephone::pressKey(const QString& key)
{
    m_dialPad->press(key);
}

void Telephone::backKey()
{
    m_dialPad->back();
}

void Telephone::callButton()
{
    m_flow.callButton();
}

void Telephone::endButton()
{
    m_flow.endButton();
}

void Telephone::tabButton(int tab)
{
    if (tab < 1 || tab > 3)
        return;
    // Recorded apart from the mark, which showPhone and changeColor set back to 1 without touching
    // this choice.
    m_tabs->activeMenu = tab;
    checkMenuBtns(tab);
}

// The dial-pad tab records "Phone", as the list tabs record themselves, so that a screen
// that takes over later hides the dial pad and brings it back.
void Telephone::checkMenuBtns(int actBtn)
{
    static const char* const screens[] = {"Phone", "PhoneLastCalls", "PhoneContactBook"};
    if (actBtn < 1 || actBtn > 3)
        return;
    ScreenSwitch& switcher = m_p.call.screens;
    // Hiding comes before showing: if both calls name the same screen, the last one must leave it
    // shown.
    switcher.ShowMenu(m_p.call.navigation.actNavMenu(), false);
    const QString screen = QLatin1String(screens[actBtn - 1]);
    switcher.ShowMenu(screen, true);
    if (actBtn == 1)
        m_p.call.navigation.NavigationStateChange(screen);
    // An empty state takes the skin's colours. The mark comes after, because changeColor paints
    // all three tabs alike for a skin and marks tab 1 for "default".
    changeColor(actBtn == 1 ? QStringLiteral("default") : QString());
    SetMenuBtns(actBtn);
}

void Telephone::callBack(const QString& name)
{
    ContactPtr contact;
    // Names must match exactly, and the first match in the phone book's order wins. Without a
    // match the contact stays null and the call starts with the name alone.
    for (const ContactPtr& entry : m_p.call.store.gameData()->contacts.PhoneBook->items)
        if (entry && entry->name == name) {
            contact = entry;
            break;
        }
    m_p.call.navigation.NavigationStateChange(QStringLiteral("Phone"));
    m_p.call.screens.ShowMenu(QStringLiteral("PhoneLastCalls"), false);
    m_p.call.screens.ShowMenu(QStringLiteral("Phone"), true);
    StartCall({}, name, contact);
}
