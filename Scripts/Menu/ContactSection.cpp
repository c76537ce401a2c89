/*
 * Opens a popup for each action on the phone book and the call list. Creating and filling are left
 * to the popups, which get no confirm callback from here. The two deletions do their work in the
 * Yes callback of a question popup, so nothing is deleted until it is confirmed.
 */
#include "Scripts/Menu/ContactSection.h"

#include "Scripts/Classes/Words.h"

ContactSection::ContactSection(Peers peers, QObject* parent) : QObject(parent), m_peers(peers) {}

void ContactSection::newContact()
{
    m_peers.popups.ShowPopup(QStringLiteral("newContact"), QStringLiteral("Neuer Kontakt"), {}, {},
                             [this] { close(); });
}

void ContactSection::fillContacts()
{
    m_peers.popups.ShowPopup(QStringLiteral("newContacts"), QStringLiteral("Kontaktbuch füllen"), {}, {},
                             [this] { close(); });
}

void ContactSection::askDeleteContacts()
{
    m_peers.popups.ShowPopup(
        QStringLiteral("YNPopup"), QStringLiteral("Telefonbuch löschen"),
        QStringLiteral("Gesamtes Telefonbuch löschen?"),
        [this] {
            // The contacts are deleted before the book is destroyed and created again, so that the
            // new book is built from the emptied data.
            ContactBook& book = m_peers.contactBook;
            book.DeleteAll();
            book.DestroyContactBook();
            book.CreateContactBook(words::silent);
            // The Yes callback closes the question itself, then shows the result in the tooltip;
            // No closes it and changes nothing.
            close();
            m_peers.tooltip.Show(QStringLiteral("Telefonbuch gelöscht!"), false);
        },
        [this] { close(); });
}

void ContactSection::fillCalls()
{
    m_peers.popups.ShowPopup(QStringLiteral("newLastCalls"), QStringLiteral("Anrufliste füllen"), {}, {},
                             [this] { close(); });
}

// The phone's call list is drawn again when the menu is left.
void ContactSection::askDeleteCalls()
{
    m_peers.popups.ShowPopup(
        QStringLiteral("YNPopup"), QStringLiteral("Anrufliste löschen"),
        QStringLiteral("Gesamte Anrufliste löschen?"),
        [this] {
            // Unlike the phone book, the call list is not rebuilt here.
            m_peers.lastCalls.DeleteAllCalls();
            close();
            m_peers.tooltip.Show(QStringLiteral("Anrufliste gelöscht!"), false);
        },
        [this] { close(); });
}
