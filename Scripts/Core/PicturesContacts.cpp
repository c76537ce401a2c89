// The contacts' pictures: a picked file, a built-in picture or a picture already on screen. A
// new picture is written before the old one is let go, so a failure changes nothing.

#include "Scripts/Core/Pictures.h"

#include "Scripts/Core/Pictures/PictureFiles.h"
#include "platform/Log.h"

using pictureNames::Kind;

// For a contact without an entry yet. A built-in path is stored as it stands and noted as used;
// the content of any other path is read and written to the contact's own file in the picture
// folder, and that file's path is stored instead. False means neither dictionary was changed.
bool Pictures::AddProfilePicture(const QString& contactName, const QString& path, int orientation)
{
    logs::message(QStringLiteral("Loading Path to Add: ") + path);
    if (KeyExists(contactName)) {
        logs::message(QStringLiteral("Error: ") + contactName + QStringLiteral(" has a picture already"));
        return false;
    }
    QString stored = path;
    if (pictureNames::isGeneric(path)) {
        if (QStringList* used = usedGenericPictures())
            used->append(path);
    } else {
        QByteArray bytes;
        stored = m_folder.pathOf(Kind::Contact, contactName);
        if (!pictureFiles::read(path, bytes) || !pictureFiles::write(stored, bytes))
            return false;
    }
    ProfilePicturePathList->set(contactName, stored);
    ProfilepictureOrientationList->set(contactName, pictureNames::orientationWord(orientation));
    LoadContactPicturesToArray();
    return true;
}

bool Pictures::LoadProfilePictureFromSprite(const QString& contactName, const QImage& sprite, int orientation)
{
    const QString target = m_folder.pathOf(Kind::Contact, contactName);
    // The key is tested first: short-circuiting keeps an existing contact's file from being
    // overwritten by a call that is then refused.
    if (KeyExists(contactName) || !pictureFiles::write(target, pictureFiles::png(sprite)))
        return false;
    ProfilepictureOrientationList->set(contactName, pictureNames::orientationWord(orientation));
    ProfilePicturePathList->set(contactName, target);
    logs::message(QStringLiteral("Added to Picture Path List. Reloading Pictures..."));
    ReloadPicturesToArray();
    return true;
}

bool Pictures::ReplaceProfilePicture(const QString& contactName, const QString& path, int orientation)
{
    // The lambda captures by reference, which holds because replaceProfilePicture calls it before
    // it returns and does not keep it.
    return replaceProfilePicture(contactName, orientation, [&](QByteArray& bytes) {
        logs::message(QStringLiteral("Loading from New Path: ") + path);
        return bool(pictureFiles::read(path, bytes));
    });
}

bool Pictures::ReplaceProfilePicture(const QString& contactName, const QImage& picture, int orientation)
{
    return replaceProfilePicture(contactName, orientation, [&](QByteArray& bytes) {
        // A null picture gives empty bytes and so false, which stops the replacement before the
        // target is written.
        bytes = picture.isNull() ? QByteArray() : pictureFiles::png(picture);
        return !bytes.isEmpty();
    });
}

// Shared by both overloads, which differ in how newPicture fills the bytes. It also serves a
// contact without an entry: then there is nothing to let go and the call simply adds one.
bool Pictures::replaceProfilePicture(const QString& contactName, int orientation,
                                     const std::function<bool(QByteArray&)>& newPicture)
{
    const QString target = m_folder.pathOf(Kind::Contact, contactName);
    // Read before the dictionaries are set below, since afterwards the look-up would give the new
    // path and the old file could not be found.
    const std::optional<QString> old = GetPicturePath(contactName);
    if (old)
        logs::message(QStringLiteral("Found Entry for Existing Contact %1 at %2").arg(contactName, *old));
    else
        logs::message(QStringLiteral("No Existing Picture found for ") + contactName);
    QByteArray bytes;
    if (!newPicture(bytes) || !pictureFiles::write(target, bytes))
        return false;
    if (old)
        logs::message(QStringLiteral("Delete Old Picture for %1 with old path: %2").arg(contactName, *old));
    // A built-in picture has no file of the contact's to release, so its mark is taken back
    // instead. removeOne drops a single mark: if two contacts added the same picture, the list
    // holds it twice and the other contact's mark stays.
    if (old && pictureNames::isGeneric(*old)) {
        if (QStringList* used = usedGenericPictures())
            used->removeOne(*old);
        logs::message(QStringLiteral("Removed ") + *old + QStringLiteral(" from used generic list"));
    } else if (old) {
        // The old picture's own file now holds the new one.
        if (*old != target)
            releaseFile(*old);
        logs::message(QStringLiteral("Deleted Picture in File: ") + *old);
    }
    ProfilepictureOrientationList->set(contactName, pictureNames::orientationWord(orientation));
    ProfilePicturePathList->set(contactName, target);
    // The loop finds the first row of that name for the log; the book itself is not changed.
    if (m_data && m_data->contacts.PhoneBook) {
        const auto& book = m_data->contacts.PhoneBook->items;
        for (std::size_t i = 0; i < book.size(); ++i) {
            if (book[i]->name != contactName)
                continue;
            logs::message(
                QStringLiteral("Replaced Phonebook[%1]: %2 with %3").arg(i).arg(contactName, target));
            break;
        }
    }
    // Needed even if the stored path is unchanged, because the file behind it now has other
    // content.
    ReloadPicturesToArray();
    return true;
}

void Pictures::DeleteprofilePicture(const QString& contactName)
{
    const std::optional<QString> old = GetPicturePath(contactName);
    if (!old) {
        logs::message(
            QStringLiteral("No Profile Picture for %1 in ProfilePicturePathList!").arg(contactName));
        return;
    }
    logs::message(QStringLiteral("Delete Old Picture for %1 with old path: %2").arg(contactName, *old));
    // Both dictionaries share the contact name as key and lose it together, before the reload
    // reads them.
    ProfilePicturePathList->remove(contactName);
    ProfilepictureOrientationList->remove(contactName);
    if (pictureNames::isGeneric(*old)) {
        if (QStringList* used = usedGenericPictures())
            used->removeOne(*old);
        logs::message(QStringLiteral("Removed ") + *old + QStringLiteral(" from used generic list"));
    } else {
        releaseFile(*old);
        logs::message(QStringLiteral("Released Picture in File: ") + *old);
    }
    ReloadPicturesToArray();
}
