#pragma once
// The phone screen: the dial pad, the call screen and the two list tabs. A face over its parts
// of one job each: the layout's sizes, the elements on show, the number line, the tabs and
// colours, the rings and the call flow.

#include "Scripts/Classes/Contact.h"
#include "Scripts/Phone/CallFlow.h"

#include <QObject>
#include <QSize>
#include <QtQml/qqmlregistration.h>

class CallRings;
class DialPad;
class PhoneElements;
class PhoneLayout;
class PhoneTabs;
class SkinHandler;
class STBar;

class Telephone : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    Q_PROPERTY(PhoneLayout* layout READ layout CONSTANT)
    Q_PROPERTY(PhoneElements* elements READ elements CONSTANT)
    Q_PROPERTY(DialPad* dialPad READ dialPad CONSTANT)
    Q_PROPERTY(PhoneTabs* tabs READ tabs CONSTANT)
    Q_PROPERTY(CallRings* rings READ rings CONSTANT)
public:
    struct Peers {
        CallFlow::Peers call;
        const SkinHandler& skins;
        STBar& sTBar;
        QSize screen;
    };
    explicit Telephone(Peers peers, QObject* parent = nullptr);
    ~Telephone() override;

    void StartCall(const QString& callNumber, const QString& callName, const ContactPtr& contact);
    void StartIncomingCall(const QString& callNumber);
    void EndCall();
    void showActiveCall();
    void DisplayTime(double time);
    void StartVibration();
    void EndVibration();

    // The dial pad, or the call that still rings shown again over it: false then, and the call
    // keeps its look and the hidden navigation bar.
    bool showPhone();
    void showLastCalls();
    void showContacts();
    void SetMenuBtns(int actMenu);
    void changeColor(const QString& state);

    bool activeCall_incoming() const { return m_flow.activeCall_incoming(); }
    void setActiveCallIncoming(bool ringing) { m_flow.setActiveCallIncoming(ringing); }
    bool sensorsActive() const { return m_flow.sensorsActive(); }
    CallFlow& flow() { return m_flow; }
    const QString& callNumberString() const;

    // A call back to a caller of the call list: the dial pad comes back over the list and shows
    // the call, with the picture of the first contact of that name.
    void callBack(const QString& name);

    PhoneLayout* layout() const { return m_layout.get(); }
    PhoneElements* elements() const { return m_elements.get(); }
    DialPad* dialPad() const { return m_dialPad.get(); }
    PhoneTabs* tabs() const { return m_tabs.get(); }
    CallRings* rings() const { return m_rings.get(); }

    // The view's touches.
    Q_INVOKABLE void pressKey(const QString& key);
    Q_INVOKABLE void backKey();
    Q_INVOKABLE void callButton();
    Q_INVOKABLE void endButton();
    Q_INVOKABLE void tabButton(int tab);

signals:
    // The contacts tab shows the contact book's list.
    void contactBookShown();

private:
    void checkNumber();
    void checkMenuBtns(int actBtn);
    void setHeadPanelActive(bool state);

    Peers m_p;
    std::unique_ptr<PhoneLayout> m_layout;
    std::unique_ptr<PhoneElements> m_elements;
    std::unique_ptr<DialPad> m_dialPad;
    std::unique_ptr<PhoneTabs> m_tabs;
    std::unique_ptr<CallRings> m_rings;
    CallFlow m_flow;
};
