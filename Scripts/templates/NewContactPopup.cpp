#include "Scripts/templates/NewContactPopup.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/Pictures/PictureNames.h"
#include "Scripts/Core/Tooltip.h"
#include "Scripts/Phone/Contacts/ContactOrder.h"
#include "platform/Log.h"

const QString NewContactPopup::previewElement = QStringLiteral("newContactPicture");
// The log names the picked picture itself, not the element that shows it.
const QString NewContactPopup::previewSprite = QStringLiteral("preview");

NewContactPopup::NewContactPopup(Peers peers, QObject* parent) : MenuPopup(parent), m_peers(std::move(peers))
{
    connect(&m_peers.gallery, &Gallery::picked, this, &NewContactPopup::onPicked);
    connect(&m_peers.pictures, &Pictures::changed, this, &NewContactPopup::changed);
}

NewContactPopup::~NewContactPopup()
{
    if (!m_pickedPath.isEmpty())
        m_peers.pictures.ResetPickedPreviewPicture();
}

void NewContactPopup::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit changed();
}

void NewContactPopup::setNumber(const QString& number)
{
    if (m_number == number)
        return;
    m_number = number;
    emit changed();
}

ShownPicture NewContactPopup::picture() const
{
    if (!m_pickedPath.isEmpty())
        return m_peers.pictures.previewFor(previewElement);
    return m_peers.pictures.LoadContactPicture(QString());
}

// A picture belongs to a name, so the name comes first.
void NewContactPopup::pickPicture()
{
    if (m_name.isEmpty()) {
        m_peers.tooltip.Show(QStringLiteral("Bitte Namen eingeben!"), false);
        return;
    }
    m_request = m_peers.gallery.request();
}

void NewContactPopup::onPicked(Gallery::Request request, const QString& path, int orientation)
{
    if (request != m_request)
        return;
    m_request = 0;
    const ShownPicture shownBefore = picture();
    m_pickedPath = path;
    m_pickedOrientation = orientation;
    m_peers.pictures.LoadPickedPreviewPicture(path, previewElement, orientation, shownBefore);
    emit changed();
}

void NewContactPopup::deletePicture()
{
    m_pickedPath.clear();
    m_peers.pictures.ResetPickedPreviewPicture();
    emit changed();
}

// The drawn number is this contact's only: the incoming caller keeps the one it has.
void NewContactPopup::randomNumber()
{
    if (m_peers.randomNumber)
        setNumber(m_peers.randomNumber());
}

// A letter's name is as taken as another contact's: its header would stand in that place. A
// failed save still leaves the contact in memory, so the rest is done as after a good one.
void NewContactPopup::SaveContact()
{
    Tooltip& tooltip = m_peers.tooltip;
    if (m_name.isEmpty()) {
        tooltip.Show(QStringLiteral("Bitte Namen angeben!"), false);
        return;
    }
    if (m_peers.contactBook.ContactExists(m_name) || contactOrder::isHeader(m_name)) {
        tooltip.Show(QStringLiteral("Kontakt bereits vorhanden!"), false);
        return;
    }
    const bool saved = m_peers.contactBook.AddContact(m_name, m_number, false);
    bool pictureSaved = true;
    if (!m_pickedPath.isEmpty()) {
        // Stored as the popup shows it, as a PNG file. A picture left over from an earlier
        // contact of this name gives way to the new one.
        Pictures& pictures = m_peers.pictures;
        pictureSaved = pictures.ReplaceProfilePicture(m_name, pictures.previewImage(previewElement),
                                                      m_pickedOrientation);
        logs::message(QStringLiteral("Image Saved with: ") + m_name + QStringLiteral("\nsprite: ") +
                      previewSprite + QStringLiteral("\nOrientation: ") +
                      pictureNames::orientationWord(m_pickedOrientation));
    }
    m_peers.contactBook.DestroyContactBook();
    m_peers.contactBook.CreateContactBook(words::silent);
    if (!saved)
        tooltip.Show(Tooltip::saveFailed(), false);
    else
        tooltip.Show(pictureSaved ? QStringLiteral("Kontatk erstellt!") : Pictures::notSavedText, false);
    if (m_peers.close)
        m_peers.close();
}
