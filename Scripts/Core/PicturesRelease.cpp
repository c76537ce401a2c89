// Letting go of a contact's pictures, and giving a cancelled edit's big picture back. The files
// themselves go only once the profile that no longer names them is stored.

#include "Scripts/Core/Pictures.h"

#include "platform/Log.h"

#include <QFile>

// Covers both the contact's small picture and the big one. Either may be missing; the reload runs
// once at the end, and not at all if neither was there.
void Pictures::ReleaseContactPictures(const QString& contactName)
{
    bool released = false;
    if (const std::optional<QString> old = GetPicturePath(contactName)) {
        if (pictureNames::isGeneric(*old)) {
            if (QStringList* used = usedGenericPictures())
                used->removeOne(*old);
        } else {
            releaseFile(*old);
        }
        ProfilePicturePathList->remove(contactName);
        ProfilepictureOrientationList->remove(contactName);
        logs::message(QStringLiteral("Released Picture of %1: %2").arg(contactName, *old));
        released = true;
    }
    if (BigProfilePictureList->contains(contactName)) {
        // The path is read for the release before the entry naming it is removed.
        releaseFile(BigProfilePictureList->value(contactName));
        BigProfilePictureList->remove(contactName);
        BigProfilePicturesOrientationList->remove(contactName);
        logs::message(QStringLiteral("Released Big Picture of ") + contactName);
        released = true;
    }
    if (released)
        ReloadPicturesToArray();
}

bool Pictures::RestoreBigImage(Contact& contact, const QString& path, const QString& orientation)
{
    // Refused if the contact has a big picture again, so a newer one is not overwritten by the old
    // path.
    if (contact.bigPicture || path.isEmpty() || !QFile::exists(path))
        return false;
    // Kept from release before the dictionaries name the path again, so the restored entry does
    // not point to a file due to go.
    m_release.keep(path);
    BigProfilePictureList->set(contact.name, path);
    BigProfilePicturesOrientationList->set(contact.name, orientation);
    contact.bigPicture = true;
    logs::message(QStringLiteral("Big Picture kept for ") + contact.name);
    ReloadPicturesToArray();
    return true;
}
