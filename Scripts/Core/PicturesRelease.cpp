// Letting go of a contact's pictures in two steps: the references go at once, the files only
// once the profile that no longer names them is stored, so that the stored profile's pictures
// are there at every moment.

#include "Scripts/Core/Pictures.h"

#include "Scripts/Core/Pictures/PictureFiles.h"
#include "platform/Log.h"

#include <algorithm>

QStringList Pictures::ReleaseContactPictures(const QString& contactName)
{
    QStringList files;
    if (const std::optional<QString> old = GetPicturePath(contactName)) {
        if (pictureNames::isGeneric(*old)) {
            if (QStringList* used = usedGenericPictures())
                used->removeOne(*old);
        } else {
            files << *old;
        }
        ProfilePicturePathList->remove(contactName);
        ProfilepictureOrientationList->remove(contactName);
        logs::message(QStringLiteral("Released Picture of %1: %2").arg(contactName, *old));
    }
    if (BigProfilePictureList->contains(contactName)) {
        files << BigProfilePictureList->value(contactName);
        BigProfilePictureList->remove(contactName);
        BigProfilePicturesOrientationList->remove(contactName);
        logs::message(QStringLiteral("Released Big Picture of ") + contactName);
    }
    if (!files.isEmpty())
        ReloadPicturesToArray();
    return files;
}

// A file that a contact's reference names again, such as one written over in place, stays.
void Pictures::RemovePictureFiles(const QStringList& paths)
{
    auto named = [](const SerializablePictureDictionary& references, const QString& path) {
        const QList<QString>& names = references.keys();
        return std::any_of(names.begin(), names.end(),
                           [&](const QString& name) { return references.value(name) == path; });
    };
    for (const QString& path : paths) {
        if (named(*ProfilePicturePathList, path) || named(*BigProfilePictureList, path))
            continue;
        pictureFiles::remove(m_folder, path);
        logs::message(QStringLiteral("Deleted Picture in File: ") + path);
    }
}
