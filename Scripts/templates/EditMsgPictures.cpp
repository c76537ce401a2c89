// The message editor's pictures: the single picture and the bundle, each picked from the gallery
// and copied into the profile folder at once.

#include "Scripts/templates/EditMsgPopup.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/Pictures/PictureNames.h"
#include "Scripts/Core/Tooltip.h"
#include "platform/Log.h"

namespace {
// Splitting an empty string would give one empty name, and a message without pictures would seem
// to hold one.
QStringList parts(const QString& joined)
{
    return joined.isEmpty() ? QStringList() : joined.split(QLatin1Char(','));
}
} // namespace

// A single picture, not the joined names of a bundle.
bool EditMsgPopup::hasPicture() const
{
    const ChatMessage* m = message();
    return m && !m->msgPicture.isEmpty() && !m->msgPicture.contains(QLatin1Char(','));
}

ShownPicture EditMsgPopup::picture() const
{
    if (!hasPicture())
        return {};
    // hasPicture() has already ruled out a null message.
    const ChatMessage* m = message();
    return m_peers.pictures.LoadChatMsgSpriteFromArray(m->msgPicture, m->msgPictureOrientation);
}

void EditMsgPopup::setBundleMode(bool several)
{
    ChatMessage* m = message();
    if (!m)
        return;
    // Going back to "Single" changes the style alone. Joined names stay in the message, so
    // switching to the bundle again brings them back.
    if (!several) {
        m->style = words::picture;
    } else if (m->style != words::pictureBundle) {
        // The style is set before the picture is deleted, because deletePicture() emits changed
        // and its listeners should already see the bundle.
        m->style = words::pictureBundle;
        // A single picture gives way to the bundle; a bundle kept under "Single" stays.
        if (hasPicture())
            deletePicture();
        else if (m->msgPicture.isEmpty())
            m_peers.pictures.DeleteMsgPicture(m->msgPicture); // only says so in the log
    }
    UpdatePanel();
}

void EditMsgPopup::request(Pick kind, int row)
{
    m_pick = kind;
    m_pickRow = row;
    // The kind and row are kept until the gallery answers. A new request overwrites the number, so
    // a late answer to an earlier one no longer matches and is dropped.
    m_request = m_peers.gallery.request();
}

void EditMsgPopup::pickPicture()
{
    request(Pick::Single);
}

void EditMsgPopup::addBundlePicture()
{
    request(Pick::Add);
}

void EditMsgPopup::replaceBundlePicture(int row)
{
    request(Pick::Replace, row);
}

void EditMsgPopup::deletePicture()
{
    ChatMessage* m = message();
    if (!m || !hasPicture())
        return;
    // The file is deleted by the name in the message, so this must come before the name is
    // cleared.
    m_peers.pictures.DeleteMsgPicture(m->msgPicture);
    m->msgPicture.clear();
    m->msgPictureOrientation.clear();
    emit changed();
}

void EditMsgPopup::onPicked(Gallery::Request request, const QString& path, int orientation)
{
    ChatMessage* m = message();
    // The gallery's signal reaches this editor for requests it did not make too, so the number is
    // compared; 0 means that nothing is awaited. The message is looked up again because it may
    // have gone since the request.
    if (!m_request || request != m_request || !m)
        return;
    // Cleared before the work starts, so that one request is answered once.
    m_request = 0;
    const QString word = pictureNames::orientationWord(orientation);
    if (m_pick == Pick::Add) {
        if (!m_peers.pictures.AddPictureToBundle(*m_chat, m_index, *m, path, word))
            m_peers.tooltip.Show(Pictures::notSavedText, false);
        UpdatePanel();
        return;
    }
    // The picture is stored before the message is touched; if that fails, the message keeps its
    // old names and words.
    const std::optional<QString> name = m_peers.pictures.AddMsgPicture(path, m_chat->ContactName, m_index);
    if (!name) {
        m_peers.tooltip.Show(Pictures::notSavedText, false);
        return;
    }
    if (m_pick == Pick::Single) {
        // The picture the message held before keeps its file.
        m->msgPicture = *name;
        m->msgPictureOrientation = word;
        emit changed();
        return;
    }
    QStringList names = parts(m->msgPicture);
    QStringList turns = parts(m->msgPictureOrientation);
    // The row was noted when the gallery opened, and the bundle may have become shorter since
    // then.
    if (m_pickRow < 0 || m_pickRow >= names.size())
        return;
    // Names and orientation words belong together by position, but the words may be fewer. With
    // three names and one word, two empty words are added, so that the chosen row exists in both
    // lists.
    while (turns.size() < names.size())
        turns.append(QString());
    names[m_pickRow] = *name;
    turns[m_pickRow] = word;
    writeLists(names, turns);
}

// Joins the lists the way parts() splits them and rebuilds the rows. The message is not checked
// for null here; callers must have done so.
void EditMsgPopup::writeLists(const QStringList& names, const QStringList& turns)
{
    ChatMessage* m = message();
    m->msgPicture = names.join(QLatin1Char(','));
    m->msgPictureOrientation = turns.join(QLatin1Char(','));
    UpdatePanel();
}

// The picture's file stays in the profile folder.
void EditMsgPopup::deleteBundlePicture(int row)
{
    ChatMessage* m = message();
    if (!m)
        return;
    QStringList names = parts(m->msgPicture);
    QStringList turns = parts(m->msgPictureOrientation);
    if (row < 0 || row >= names.size())
        return;
    names.removeAt(row);
    // The word goes with its name, or each later picture would take its neighbour's orientation.
    if (row < turns.size())
        turns.removeAt(row);
    // Once the last name is gone, leftover orientation words are dropped as well.
    writeLists(names, names.isEmpty() ? QStringList() : turns);
}

void EditMsgPopup::moveBundlePicture(int row, int by)
{
    ChatMessage* m = message();
    if (!m)
        return;
    QStringList names = parts(m->msgPicture);
    QStringList turns = parts(m->msgPictureOrientation);
    // Row 2 moved by -1 swaps with row 1. Both positions must exist in both lists; otherwise the
    // bundle stays as it is, which also covers the first row moved up and the last moved down.
    const int other = row + by;
    if (row < 0 || other < 0 || row >= names.size() || other >= names.size() || row >= turns.size() ||
        other >= turns.size())
        return;
    names.swapItemsAt(row, other);
    turns.swapItemsAt(row, other);
    writeLists(names, turns);
}
