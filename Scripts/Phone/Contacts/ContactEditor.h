#pragma once
// Editing a contact in its open panel: the name and number typed in place, a picture picked
// from the gallery and shown until the edit is saved or cancelled, the full-screen call picture
// added or removed, the picture or the whole contact deleted. While an edit is open the
// operator's keys are off; a cancel gives back a full-screen picture deleted during the edit.

#include "Scripts/Classes/Contact.h"
#include "platform/Gallery.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class ContactBook;

class ContactEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the contact book")
    Q_PROPERTY(bool editMode READ editMode NOTIFY changed)
    // The texts typed into the edited panel.
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString number READ number WRITE setNumber NOTIFY changed)
public:
    // The picker's preview is shown on this element while an edit is open.
    static const QString previewElement;

    explicit ContactEditor(ContactBook& book, QObject* parent = nullptr);
    // The gallery answers every subscriber; the editor acts on its own requests only.
    void attach(Gallery& gallery);

    bool editMode() const { return m_edited != nullptr; }
    bool isEnabledForEdit(const Contact* panel) const { return panel && m_edited.get() == panel; }
    const QString& name() const { return m_name; }
    const QString& number() const { return m_number; }
    void setName(const QString& name);
    void setNumber(const QString& number);
    const QString& pickerPath() const { return m_pickerPath; }
    int pickerOrientation() const { return m_pickerOrientation; }
    bool contactbookPictureLoad() const { return m_pictureRequest != 0; }
    bool bigImagePicker() const { return m_bigRequest != 0; }

    void EditContact(const ContactPtr& contact);
    // False when the texts were refused or a picture could not be stored, which leave the edit
    // open and the contact as it was, or when the profile could not be saved.
    bool SaveContactEdit(const ContactPtr& contact);
    void CancelEditContact(const ContactPtr& contact);
    // Ends an open edit without storing it, as a new build of the list does.
    void drop();

    // The buttons of the edited panel, by row.
    Q_INVOKABLE void tapPicture(int row);
    Q_INVOKABLE void tapCancel(int row);
    Q_INVOKABLE void tapDeletePicture(int row);
    Q_INVOKABLE void tapBigPicture(int row);
    Q_INVOKABLE void tapDeleteContact(int row);

signals:
    void changed();
    // The edited panel, or the one whose edit ended, needs drawing again.
    void panelChanged(const ContactPtr& panel);

private:
    ContactPtr editedAt(int row) const;
    void endEdit();
    void OnImageSelect(Gallery::Request request, const QString& imgPath, int imgOrientation);
    void dismissed(Gallery::Request request);

    ContactBook& m_book;
    Gallery* m_gallery = nullptr;
    ContactPtr m_edited;
    QString m_name, m_number;
    QString m_pickerPath;
    int m_pickerOrientation = 0; // "UP"
    bool m_previewShown = false;
    Gallery::Request m_pictureRequest = 0;
    Gallery::Request m_bigRequest = 0;
    QString m_bigContactName; // held by name: a save replaces the record
    // The big picture deleted during the open edit, which a cancel gives back.
    QString m_deletedBig, m_deletedBigOrientation;
};
