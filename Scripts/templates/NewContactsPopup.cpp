/*
 * Fills the contact book on Yes: the shown book is taken down, the chosen number of contacts is
 * generated, and the book is built again so that it includes them. The setters just store a choice
 * and notify when it changes; nothing is generated before confirm.
 */
#include "Scripts/templates/NewContactsPopup.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/Tooltip.h"

#include <algorithm>

NewContactsPopup::NewContactsPopup(ContactBook& contactBook, Tooltip& tooltip, std::function<void()> close,
                                   QObject* parent)
    : MenuPopup(parent), m_contactBook(contactBook), m_tooltip(tooltip), m_close(std::move(close))
{
}

void NewContactsPopup::setWithPictures(bool on)
{
    if (m_withPictures == on)
        return;
    m_withPictures = on;
    emit changed();
}

void NewContactsPopup::setAmount(double value)
{
    const int amount = std::clamp(int(value), 2, 10);
    if (m_amount == amount)
        return;
    m_amount = amount;
    emit changed();
}

// The contacts made stay in memory when the save fails; the operator is told it did.
void NewContactsPopup::confirm()
{
    m_contactBook.DestroyContactBook();
    // The generator reports through the pointer passed below. Starting from false, a run that
    // leaves it untouched counts as a failed save.
    bool saved = false;
    m_contactBook.FillContactList(m_amount, QStringLiteral("Handy"), false, false, false, false, false,
                                  m_withPictures, &saved);
    m_contactBook.CreateContactBook(words::silent);
    m_tooltip.Show(saved ? QString::number(m_amount) + QStringLiteral(" Kontakte hinzugefügt!")
                         : Tooltip::saveFailed(),
                   false);
    if (m_close)
        m_close();
}
