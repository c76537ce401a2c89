// Replacing a contact after an edit. Its picture, with its orientation, its full-screen call
// picture and its place among the favourites go over to the new record. Every picture is stored
// under the new name before anything of the old one goes: a picture that cannot be stored leaves
// the contact as it was, and the old name's files go only once the profile without them is
// stored.

#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/Pictures/PictureNames.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Phone/Contacts/Favourites.h"
#include "platform/Log.h"

#include <QFile>

namespace {
// The gallery's orientation value of a stored word; "UP" for a word it does not give.
int orientationValue(const QString& word)
{
    for (int value = 0; value < 8; ++value)
        if (pictureNames::orientationWord(value) == word)
            return value;
    return 0;
}

// A reference whose file has gone has nothing to take along.
bool hasPicture(const QString& path)
{
    return pictureNames::isGeneric(path) || QFile::exists(path);
}
} // namespace

bool ContactBook::copyPictures(const QString& name, const ContactPtr& renamed, const QString& newPicturePath,
                               int orientation)
{
    Pictures& pictures = m_p.pictures;
    const QString& newName = renamed->name;
    bool added = false;
    if (!newPicturePath.isEmpty()) {
        if (!pictures.AddProfilePicture(newName, newPicturePath, orientation))
            return false;
        added = true;
        logs::message(QStringLiteral("Added new Picture for new Contact: ") + newName);
    } else if (const std::optional<QString> path = pictures.GetPicturePath(name); path && hasPicture(*path)) {
        const int turned = orientationValue(pictures.ProfilepictureOrientationList->value(name));
        if (!pictures.AddProfilePicture(newName, *path, turned))
            return false;
        added = true;
        logs::message(QStringLiteral("Set old PicturePath: ") + *path + QStringLiteral(" to New Path!"));
    } else {
        logs::message(QStringLiteral("No Picture for new Contact: ") + newName);
    }

    const bool hadBig = std::exchange(renamed->bigPicture, false);
    const QString big = pictures.BigProfilePictureList->value(name);
    if (!hadBig || !hasPicture(big))
        return true;
    if (pictures.AddBigImageToContact(*renamed, big, pictures.BigProfilePicturesOrientationList->value(name)))
        return true;
    if (added)
        pictures.DeleteprofilePicture(newName);
    return false;
}

ContactBook::Replaced ContactBook::ReplaceContact(const QString& name, const QString& newName,
                                                  const QString& newNumber, const QString& newPicturePath,
                                                  bool /*silent*/, int orientation)
{
    logs::message(
        QStringLiteral("Start Replacing with var: oldName = %1\nNewName = %2\nNewNumber = %3\n"
                       "NewPicturePath = %4\nOrientation = %5")
            .arg(name, newName, newNumber, newPicturePath, pictureNames::orientationWord(orientation)));
    auto& items = PhoneBook->items;
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const ContactPtr& c) { return c->name == name; });
    if (found == items.end()) {
        logs::message(QStringLiteral("No Contact to replace: ") + name);
        return Replaced::NoContact;
    }
    const int position = int(found - items.begin());
    auto replaced = std::make_shared<Contact>(Contact{position, newName, newNumber, (*found)->bigPicture});
    Pictures& pictures = m_p.pictures;

    if (newName != name) {
        logs::message(QStringLiteral("Old Name != New Name"));
        // What a name of no contact still has was left by a contact of that name gone before.
        if (!ContactExists(newName))
            pictures.ReleaseContactPictures(newName);
        if (!copyPictures(name, replaced, newPicturePath, orientation))
            return Replaced::PictureNotStored;
        pictures.ReleaseContactPictures(name);
        DeleteContactFromName(name, true, true);
        items.push_back(replaced);
    } else {
        logs::message(QStringLiteral("Old Name = New Name"));
        if (!newPicturePath.isEmpty()) {
            logs::message(QStringLiteral("Got new Picture Path for existing Contact..."));
            if (pictures.KeyExists(name)) {
                if (!pictures.ReplaceProfilePicture(name, newPicturePath, orientation))
                    return Replaced::PictureNotStored;
                logs::message(QStringLiteral("Set new Picture Path for existing Contact: ") + newName);
            } else {
                if (!pictures.AddProfilePicture(newName, newPicturePath, orientation))
                    return Replaced::PictureNotStored;
                logs::message(QStringLiteral("Added new Picture Path for existing Contact: ") + newName);
            }
        } else {
            logs::message(QStringLiteral("Got no picture Path for existing Contact..."));
            logs::message(pictures.KeyExists(name) ? QStringLiteral("Keeping picture Path for: ") + newName
                                                   : QStringLiteral("No Picture Path to Keep!"));
        }
        items[std::size_t(position)] = replaced;
    }
    favourites::follow(*FavoriteList, name, replaced);

    const bool saved = save();
    pictures.LoadContactPicturesToArray();
    UpdateContactBook(false);
    return saved ? Replaced::Stored : Replaced::NotSaved;
}
