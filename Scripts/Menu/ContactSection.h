#pragma once
// The Contacts section: a new contact, a phone book filled with generated contacts, a call list
// filled by the call-list popup, and emptying either after asking.

#include "Scripts/Core/Tooltip.h"
#include "Scripts/Menu/PopupHost.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Phone/LastCalls.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class ContactSection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
public:
    struct Peers {
        ContactBook& contactBook;
        LastCalls& lastCalls;
        Tooltip& tooltip;
        PopupHost& popups;
    };
    explicit ContactSection(Peers peers, QObject* parent = nullptr);

    Q_INVOKABLE void newContact();
    Q_INVOKABLE void fillContacts();
    Q_INVOKABLE void askDeleteContacts();
    Q_INVOKABLE void fillCalls();
    Q_INVOKABLE void askDeleteCalls();

private:
    void close() { m_peers.popups.PopupCancel(); }

    Peers m_peers;
};
