/*
 * Holds the one open contact edit: the typed texts, the picked picture and the gallery requests
 * still waiting for an answer. EditContact opens it, the setters and OnImageSelect fill it, and
 * SaveContactEdit hands the result to the book's ReplaceContact. Saving, cancelling and dropping
 * close it through endEdit, which clears the typed and picked values and turns isWriting off. The
 * tap methods take a row and act only when that row's contact is under edit.
 */
#include "Scripts/Phone/Contacts/ContactEditor.h"

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/Pictures/PictureNames.h"
#include "Scripts/Core/Tooltip.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Phone/Contacts/ContactOrder.h"
#include "platform/Log.h"

const QString ContactEditor::previewElement = QStringLiteral("ContactImage");

ContactEditor::ContactEditor(ContactBook& book, QObject* parent) : QObject(parent), m_book(book) {}

void ContactEditor::attach(Gallery& gallery)
{
    m_gallery = &gallery;
    connect(&gallery, &Gallery::picked, this, &ContactEditor::OnImageSelect);
    connect(&gallery, &Gallery::refused, this, &ContactEditor::dismissed);
    connect(&gallery, &Gallery::dismissed, this, &ContactEditor::dismissed);
}

void ContactEditor::setName(const QString& name)
{
    if (!editMode() || m_name == name)
        return;
    m_name = name;
    emit changed();
    emit panelChanged(m_edited);
}

void ContactEditor::setNumber(const QString& number)
{
    if (!editMode() || m_number == number)
        return;
    m_number = number;
    emit changed();
    emit panelChanged(m_edited);
}

ContactPtr ContactEditor::editedAt(int row) const
{
    ContactPtr contact = m_book.rows()->contact(row);
    return isEnabledForEdit(contact.get()) ? contact : nullptr;
}

void ContactEditor::EditContact(const ContactPtr& contact)
{
    if (!contact || isEnabledForEdit(contact.get()))
        return;
    // An edit still open is cancelled first, so its deleted full-screen picture comes back and no
    // second edit runs beside it.
    if (m_edited)
        CancelEditContact(m_edited);
    // Set after the cancel above, because endEdit turns isWriting off.
    m_book.m_p.main.set(&PhoneState::isWriting, true);
    m_edited = contact;
    m_name = contact->name;
    m_number = contact->number;
    emit changed();
    emit panelChanged(contact);
}

// Whatever ends an edit leaves no pick behind: a picture that arrives later has no edit to go to.
void ContactEditor::endEdit()
{
    // Taken out first, so editMode is already false for whoever hears the signals below; the local
    // pointer still names the panel to redraw.
    const ContactPtr ended = std::exchange(m_edited, nullptr);
    m_book.m_p.main.set(&PhoneState::isWriting, false);
    if (m_previewShown)
        m_book.pictures().ResetPickedPreviewPicture();
    m_previewShown = false;
    // Only the profile picture's request is forgotten; m_bigRequest stays, since its answer finds
    // the contact by name and needs no open edit.
    m_pictureRequest = 0;
    m_pickerPath.clear();
    m_pickerOrientation = 0;
    m_name.clear();
    m_number.clear();
    m_deletedBig.clear();
    m_deletedBigOrientation.clear();
    emit changed();
    if (ended)
        emit panelChanged(ended);
}

void ContactEditor::drop()
{
    if (editMode())
        endEdit();
}

void ContactEditor::CancelEditContact(const ContactPtr& contact)
{
    if (!isEnabledForEdit(contact.get()))
        return;
    // The panel gets back the picture it had before the pick.
    Pictures& pictures = m_book.pictures();
    // With a preview shown endEdit does this reset itself, so a cancel runs it once either way.
    if (!m_previewShown)
        pictures.ResetPickedPreviewPicture();
    // Must come before endEdit, which empties both fields; an empty m_deletedBig means there is
    // nothing to give back.
    if (!m_deletedBig.isEmpty())
        pictures.RestoreBigImage(*contact, m_deletedBig, m_deletedBigOrientation);
    endEdit();
}

// The texts are taken as they stand: a name with a blank at its end is a name of its own.
bool ContactEditor::SaveContactEdit(const ContactPtr& contact)
{
    if (!isEnabledForEdit(contact.get()))
        return false;
    Tooltip& tooltip = m_book.m_p.tooltip;
    const QString newName = m_name;
    if (newName.isEmpty()) {
        tooltip.Show(QStringLiteral("Bitte Namen angeben!"), false);
        return false;
    }
    // A single capital letter is a header's name.
    if (newName != contact->name && (m_book.ContactExists(newName) || contactOrder::isHeader(newName))) {
        // Reached for a changed name only, or the contact would count as its own duplicate: saving
        // "Anna" as "Anna" passes, while renaming it to an existing "Ben" or to the header name
        // "B" is refused.
        tooltip.Show(QStringLiteral("Kontakt bereits vorhanden!"), false);
        return false;
    }
    const QString path = m_pickerPath;
    const int orientation = path.isEmpty() ? 0 : m_pickerOrientation;
    logs::message(path.isEmpty() ? QStringLiteral("No Picked Path!") : QStringLiteral("Got picked Path!"));
    using Replaced = ContactBook::Replaced;
    const Replaced result = m_book.ReplaceContact(contact->name, newName, m_number, path, false, orientation);
    if (result == Replaced::PictureNotStored) {
        // Nothing was stored; the edit stays open with what was typed and picked.
        tooltip.Show(Pictures::notSavedText, false);
        return false;
    }
    // This is drop and not endEdit, because a rebuild of the list during the replacement may have
    // closed the edit already.
    drop();
    tooltip.Show(result == Replaced::Stored ? QStringLiteral("Kontakt gespeichert!") : Tooltip::saveFailed(),
                 false);
    return result == Replaced::Stored;
}

void ContactEditor::tapPicture(int row)
{
    if (!editedAt(row) || !m_gallery)
        return;
    // A second touch overwrites the number, so the answer to the earlier request no longer matches
    // and is ignored.
    m_pictureRequest = m_gallery->request();
}

void ContactEditor::tapCancel(int row)
{
    if (const ContactPtr contact = editedAt(row))
        CancelEditContact(contact);
}

void ContactEditor::tapDeletePicture(int row)
{
    const ContactPtr contact = editedAt(row);
    if (!contact)
        return;
    m_book.pictures().DeleteprofilePicture(contact->name);
    // Closes without the restore that a cancel does, so a full-screen picture deleted during this
    // edit stays deleted, and the typed texts are lost.
    endEdit();
    if (!m_book.save())
        m_book.m_p.tooltip.Show(Tooltip::saveFailed(), false);
    m_book.DestroyContactBook();
    m_book.CreateContactBook(QString());
}

// A second touch removes the picture; the button shows green once a picture is there.
void ContactEditor::tapBigPicture(int row)
{
    const ContactPtr contact = editedAt(row);
    if (!contact)
        return;
    // The profile learns of it at the next save, which also takes the file; a cancel before
    // gives it back.
    if (contact->bigPicture) {
        Pictures& pictures = m_book.pictures();
        // Both values are read before DeleteBigImage, so that CancelEditContact can hand them to
        // RestoreBigImage.
        m_deletedBig = pictures.BigProfilePictureList->value(contact->name);
        m_deletedBigOrientation = pictures.BigProfilePicturesOrientationList->value(contact->name);
        pictures.DeleteBigImage(*contact);
        m_book.m_p.tooltip.Show(QStringLiteral("Großes Profilbild gelöscht!"), false);
        emit panelChanged(contact);
        return;
    }
    if (!m_gallery)
        return;
    m_bigContactName = contact->name;
    m_bigRequest = m_gallery->request();
}

void ContactEditor::tapDeleteContact(int row)
{
    const ContactPtr contact = editedAt(row);
    if (!contact)
        return;
    endEdit();
    // The local pointer keeps the record alive while the book erases its entry, so the name passed
    // by reference stays valid.
    m_book.DeleteContactFromName(contact->name, false, false);
}

void ContactEditor::OnImageSelect(Gallery::Request request, const QString& imgPath, int imgOrientation)
{
    // Zero means no request is waiting; without the first test an answer numbered 0 would match an
    // idle editor.
    if (request != 0 && request == m_pictureRequest) {
        m_pictureRequest = 0;
        if (editMode()) {
            // Stored only when the edit is saved.
            m_pickerPath = imgPath;
            m_pickerOrientation = imgOrientation;
            Pictures& pictures = m_book.pictures();
            pictures.LoadPickedPreviewPicture(imgPath, previewElement, imgOrientation,
                                              pictures.LoadContactBookPreviewPicture(*m_edited));
            m_previewShown = true;
            emit panelChanged(m_edited);
        }
    }
    if (request != 0 && request == m_bigRequest) {
        m_bigRequest = 0;
        // The name is emptied as it is used; a contact deleted since the request is not found, and
        // the picture is dropped.
        const ContactPtr contact = m_book.find(std::exchange(m_bigContactName, QString()));
        if (!contact || contactOrder::isHeader(contact->name))
            return;
        Tooltip& tooltip = m_book.m_p.tooltip;
        // Written at once, stored with the profile at the next save.
        const bool added = m_book.pictures().AddBigImageToContact(
            *contact, imgPath, pictureNames::orientationWord(imgOrientation));
        tooltip.Show(added ? QStringLiteral("Großes Profilbild hinzugefügt!") : Pictures::notSavedText,
                     false);
        emit panelChanged(contact);
    }
}

void ContactEditor::dismissed(Gallery::Request request)
{
    if (request == m_pictureRequest)
        m_pictureRequest = 0;
    if (request == m_bigRequest) {
        m_bigRequest = 0;
        m_bigContactName.clear();
    }
}
