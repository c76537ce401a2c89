// The contact list on screen: its builds, its visibility and the buttons of a panel.

#include "Scripts/Core/ScreenSwitch.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Phone/Contacts/ContactOrder.h"
#include "Scripts/Phone/Contacts/Favourites.h"
#include "Scripts/Shell/Navigation.h"

void ContactBook::setShown(bool shown)
{
    if (m_shown == shown)
        return;
    m_shown = shown;
    emit shownChanged();
}

void ContactBook::setShowContactBook(bool show)
{
    if (m_showContactBook == show)
        return;
    m_showContactBook = show;
    // Both flags share shownChanged, so a listener has to read both to see which one changed.
    emit shownChanged();
}

// A build makes new panels: all closed, none edited.
void ContactBook::build(bool show)
{
    m_editor.drop();
    // clear() emits no panelChanged, so it comes before the rebuild: the model's reset then makes
    // the view read the panels as closed.
    m_panels.clear();
    m_rows.rebuild(PhoneBook->items);
    setShown(show);
    emit scrolledToTop();
}

void ContactBook::CreateContactBook(const QString& silentmode)
{
    favourites::placeholder(*FavoriteList);
    // Sorts the headers the book already has; none is added or removed here.
    contactOrder::sort(*PhoneBook);
    build(silentmode != QLatin1String("silent"));
}

// The update derives the headers itself and leaves the favourites alone.
void ContactBook::UpdateContactBook(bool silentmode)
{
    contactOrder::order(*PhoneBook);
    // A silent update also hides a list that was on screen.
    build(!silentmode);
}

void ContactBook::DestroyContactBook()
{
    m_editor.drop();
    m_panels.clear();
    m_rows.clear();
}

void ContactBook::DoContactBook()
{
    setShown(true);
    emit scrolledToTop();
}

// Whatever hides the list closes its open panel and with it an edit.
void ContactBook::UndoContactBook()
{
    m_panels.ResetPanelAnimation();
    setShown(false);
}

void ContactBook::tapMenu(int row)
{
    const ContactPtr contact = m_rows.contact(row);
    // A header has no panel to open, and a row out of range gives an empty pointer.
    if (!contact || contactOrder::isHeader(contact->name))
        return;
    m_panels.PlayPanelAnimation(contact);
    // Opening a panel cancels an edit on the last one, but closing an open panel by its own tap
    // does not touch the editor, so that edit ends here.
    if (m_editor.isEnabledForEdit(contact.get()))
        m_editor.CancelEditContact(contact);
}

void ContactBook::tapCall(int row)
{
    const ContactPtr contact = m_rows.contact(row);
    if (!contact || contactOrder::isHeader(contact->name))
        return;
    // Closes the last panel without its clip and cancels an edit on it before the screens change.
    m_panels.ResetPanelAnimation();
    m_p.navigation.NavigationStateChange(QStringLiteral("Phone"));
    m_p.screens.ShowMenu(QStringLiteral("ContactBook"), false);
    m_p.screens.ShowMenu(QStringLiteral("Phone"), true);
    emit callRequested(contact->name, contact->name, contact);
}

void ContactBook::tapFavourite(int row)
{
    const ContactPtr contact = m_rows.contact(row);
    if (contact && !contactOrder::isHeader(contact->name) && !m_editor.isEnabledForEdit(contact.get()))
        AddFavorite(contact);
}

void ContactBook::tapEdit(int row)
{
    const ContactPtr contact = m_rows.contact(row);
    if (!contact || contactOrder::isHeader(contact->name))
        return;
    // One button does both: a tap starts the edit, and a tap during the edit saves it.
    if (m_editor.isEnabledForEdit(contact.get()))
        m_editor.SaveContactEdit(contact);
    else
        m_editor.EditContact(contact);
}
