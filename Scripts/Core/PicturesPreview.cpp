// The contact editor's preview of a picture just picked, shown in place of an element's own.

#include "Scripts/Core/Pictures.h"

#include "platform/Log.h"

// Just one preview exists at a time, as the group is replaced by a single entry. The element's
// name is both the cache key and the test for whether the preview belongs to it.
void Pictures::LoadPickedPreviewPicture(const QString& path, const QString& element, int orientation,
                                        const ShownPicture& shownBefore)
{
    // A second preview on the element leaves what the element itself showed remembered.
    if (element != m_previewElement)
        m_shownBefore = shownBefore;
    m_previewElement = element;
    m_previewOrientation = pictureNames::orientationWord(orientation);
    m_cache->replace(Group::Preview, {{element, path, m_bounds.avatar}});
    touched();
}

ShownPicture Pictures::previewFor(const QString& element) const
{
    // An empty m_previewElement means no preview, so an empty name has to be turned away or it
    // would match that state.
    if (element.isEmpty() || element != m_previewElement)
        return {};
    return cached(Group::Preview, element, m_previewOrientation);
}

QImage Pictures::previewImage(const QString& element) const
{
    if (element.isEmpty() || element != m_previewElement)
        return {};
    const std::optional<PictureCache::Decoded> decoded = m_cache->find(Group::Preview, element);
    return decoded ? decoded->image : QImage();
}

void Pictures::ResetPickedPreviewPicture()
{
    if (m_previewElement.isEmpty()) {
        logs::message(QStringLiteral("Previous Obj = null"));
        return;
    }
    const QString sprite = m_shownBefore.isNull() ? QStringLiteral("null") : m_shownBefore.source.toString();
    logs::message(
        QStringLiteral("Reset Preview picture for %1:\n Previous Orientation:%2\n Previous Sprite: %3")
            .arg(m_previewElement, QString::number(m_shownBefore.turn), sprite));
    // Cleared after the log above has read them; the emptied element is what makes both look-ups
    // return nothing from here on.
    m_previewElement.clear();
    m_shownBefore = {};
    m_previewOrientation.clear();
    m_cache->replace(Group::Preview, {});
    touched();
}
