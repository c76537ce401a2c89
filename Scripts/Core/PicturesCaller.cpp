// The incoming caller's picture and the contacts' big call-screen pictures. A new picture is
// written before the old one is let go, so a failure changes nothing.

#include "Scripts/Core/Pictures.h"

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/Pictures/PictureFiles.h"
#include "platform/Log.h"

using pictureNames::Kind;

// The caller picture has one fixed file name per profile, so a new one overwrites the last and
// there is no old path to release. If reading or writing fails, the path, orientation and active
// flag stay as they were.
bool Pictures::SetICProfilepicture(const QString& path, const QString& orientation)
{
    QByteArray bytes;
    // The name is empty because Kind::Caller ignores it.
    const QString target = m_folder.pathOf(Kind::Caller, QString());
    if (!pictureFiles::read(path, bytes) || !pictureFiles::write(target, bytes))
        return false;
    logs::message(QStringLiteral("New Profile Picture Directory Created!"));
    icProfilepicturePath = target;
    icOrientation = orientation;
    logs::message(m_cache->contains(Group::Caller, QStringLiteral("icProfilePicture"))
                      ? QStringLiteral("Updated existing ICPicture")
                      : QStringLiteral("Added IC Picture!"));
    ReloadPicturesToArray();
    m_peers.main.set(&MainFields::icActiveprofilePicture, true);
    return true;
}

// The file is let go only when the cache holds the picture and a path is set. The active flag is
// cleared and the reload runs in either case, so a repeated call is harmless.
void Pictures::DeleteICprofilePicture()
{
    if (m_cache->contains(Group::Caller, QStringLiteral("icProfilePicture")) &&
        !icProfilepicturePath.isEmpty()) {
        releaseFile(icProfilepicturePath);
        // Must come before the path is cleared: the function takes this very member by reference
        // and would otherwise compare the record's paths with an empty string.
        forgetCallerRecordPicture(icProfilepicturePath);
        icOrientation.clear();
        icProfilepicturePath.clear();
    }
    m_peers.main.set(&MainFields::icActiveprofilePicture, false);
    ReloadPicturesToArray();
}

// The caller's record keeps the picture it was made with; it must not name a file let go of.
void Pictures::forgetCallerRecordPicture(const QString& path)
{
    MainContact* record = m_peers.main.ICMainContact.get();
    if (!record)
        return;
    // Only fields equal to the given path are cleared, so a record that names another picture
    // keeps it.
    for (QString* named : {&record->smallProfilePicturePath, &record->bigProfilePicturePath})
        if (*named == path)
            named->clear();
    if (record->chatHistory && record->chatHistory->profilePicturePath == path)
        record->chatHistory->profilePicturePath.clear();
}

bool Pictures::AddBigImageToContact(Contact& contact, const QString& path, const QString& imageOrientation)
{
    const QString& name = contact.name;
    // A flag without a list entry is put right here, but the picture is not added. The call
    // returns false, and a second call finds the flag unset and goes on to write the file.
    if (contact.bigPicture && !BigProfilePictureList->contains(name)) {
        logs::message(QStringLiteral("Could not find Big Picture Image in List!"));
        contact.bigPicture = false;
        return false;
    }
    QByteArray bytes;
    const QString target = m_folder.pathOf(Kind::Big, name);
    if (!pictureFiles::read(path, bytes) || !pictureFiles::write(target, bytes))
        return false;
    logs::message(QStringLiteral("New Big Picture Added for ") + name);
    // The old file is released only if its path differs from the target. When they are equal, the
    // new picture has just been written over the old, and releasing that path would put the new
    // one up for deletion.
    if (const QString old = BigProfilePictureList->value(name); contact.bigPicture && old != target)
        releaseFile(old);
    BigProfilePictureList->set(name, target);
    BigProfilePicturesOrientationList->set(name, imageOrientation);
    contact.bigPicture = true;
    ReloadPicturesToArray();
    return true;
}

// Clears the flag before looking at the list, so a contact whose entry is missing still ends up
// without a big picture.
void Pictures::DeleteBigImage(Contact& contact)
{
    if (!contact.bigPicture) {
        logs::message(QStringLiteral("Remove Big Picture: Contact has no big Picture!"));
        return;
    }
    contact.bigPicture = false;
    if (!BigProfilePictureList->contains(contact.name)) {
        logs::message(QStringLiteral("Remove Big Picture: Entry not found in BigPicturePathList!"));
        return;
    }
    // The path is read from the list, so the release has to come before the entry is removed.
    releaseFile(BigProfilePictureList->value(contact.name));
    BigProfilePictureList->remove(contact.name);
    BigProfilePicturesOrientationList->remove(contact.name);
    ReloadPicturesToArray();
}
