/*
 * Gathers the parts of one contact and hands them to the contact book and the picture store when
 * confirmed. Picking is asynchronous: pickPicture remembers the gallery's request, and onPicked
 * accepts just the answer that carries it. From then on the preview stands in for the picture
 * until it is saved, deleted or the popup goes.
 */
#pragma once
// The new-contact popup: a name, a number (typed or drawn at random) and a picture from the
// gallery, if the operator wants one. Yes adds the contact to the phone book.

#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/Pictures/ShownPicture.h"
#include "Scripts/Core/Tooltip.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/templates/MenuPopup.h"
#include "platform/Gallery.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

class NewContactPopup : public MenuPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString number READ number WRITE setNumber NOTIFY changed)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY changed)
    Q_PROPERTY(ShownPicture picture READ picture NOTIFY changed)
public:
    // The references are borrowed and must outlive the popup. Either function may be empty; both
    // are tested before a call.
    struct Peers {
        ContactBook& contactBook;
        Pictures& pictures;
        Tooltip& tooltip;
        Gallery& gallery;
        std::function<QString()> randomNumber;
        std::function<void()> close;
    };
    static const QString previewElement;
    static const QString previewSprite;

    explicit NewContactPopup(Peers peers, QObject* parent = nullptr);
    // Resets the preview in the shared picture store if a picture is still picked.
    ~NewContactPopup() override;

    QString name() const { return m_name; }
    void setName(const QString& name);
    QString number() const { return m_number; }
    void setNumber(const QString& number);
    bool hasPicture() const { return !m_pickedPath.isEmpty(); }
    // The preview while a picture is picked, else what the picture store gives for an empty name.
    ShownPicture picture() const;

    Q_INVOKABLE void pickPicture();
    Q_INVOKABLE void deletePicture();
    Q_INVOKABLE void randomNumber();
    void confirm() override { SaveContact(); }
    void SaveContact();

signals:
    void changed();

private:
    void onPicked(Gallery::Request request, const QString& path, int orientation);

    Peers m_peers;
    QString m_name, m_number;
    // Empty means no picture; hasPicture, picture and SaveContact decide by it.
    QString m_pickedPath;
    int m_pickedOrientation = 0;
    // Set back to 0 when its answer comes, so a repeated answer no longer matches.
    Gallery::Request m_request = 0;
};
