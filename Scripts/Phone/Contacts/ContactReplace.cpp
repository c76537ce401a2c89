// Replacing a contact after an edit. Its picture, with its orientation, its full-screen call
// picture and its place among the favourites go over to the new record.

#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/Pictures/PictureNames.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Phone/Contacts/Favourites.h"
#include "platform/Log.h"

namespace {
// The gallery's orientation value of a stored word; "UP" for a word it does not give.
int orientationValue(const QString& word)
{
    for (int value = 0; value < 8; ++value)
        if (pictureNames::orientationWord(value) == word)
            return value;
    return 0;
}
} // namespace

void ContactBook::movePictures(const QString& name, const QString& newName, const QString& newPicturePath,
                               int orientation)
{
    Pictures& pictures = m_p.pictures;
    if (!newPicturePath.isEmpty()) {
        pictures.DeleteprofilePicture(name);
        pictures.AddProfilePicture(newName, newPicturePath, orientation);
        logs::message(QStringLiteral("Added new Picture for new Contact: ") + newName);
    } else if (const std::optional<QString> path = pictures.GetPicturePath(name)) {
        const int turned = orientationValue(pictures.ProfilepictureOrientationList->value(name));
        pictures.AddProfilePicture(newName, *path, turned);
        logs::message(QStringLiteral("Set old PicturePath: ") + *path + QStringLiteral(" to New Path!"));
    } else {
        logs::message(QStringLiteral("No Picture for new Contact: ") + newName);
    }
}

// The picture is copied to the new name before the old one goes, so a failed copy loses nothing
// but the flag of the new record.
void ContactBook::moveBigPicture(const QString& name, const ContactPtr& renamed)
{
    Pictures& pictures = m_p.pictures;
    renamed->bigPicture = false;
    if (!pictures.BigProfilePictureList->contains(name))
        return;
    const QString path = pictures.BigProfilePictureList->value(name);
    const QString orientation = pictures.BigProfilePicturesOrientationList->value(name);
    if (!pictures.AddBigImageToContact(*renamed, path, orientation))
        return;
    Contact old;
    old.name = name;
    old.bigPicture = true;
    pictures.DeleteBigImage(old);
}

bool ContactBook::ReplaceContact(const QString& name, const QString& newName, const QString& newNumber,
                                 const QString& newPicturePath, bool /*silent*/, int orientation)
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
        return false;
    }
    const int position = int(found - items.begin());
    auto replaced = std::make_shared<Contact>(Contact{position, newName, newNumber, (*found)->bigPicture});
    Pictures& pictures = m_p.pictures;

    if (newName != name) {
        logs::message(QStringLiteral("Old Name != New Name"));
        movePictures(name, newName, newPicturePath, orientation);
        if (replaced->bigPicture)
            moveBigPicture(name, replaced);
        DeleteContactFromName(name, true, true);
        items.push_back(replaced);
    } else {
        logs::message(QStringLiteral("Old Name = New Name"));
        if (!newPicturePath.isEmpty()) {
            logs::message(QStringLiteral("Got new Picture Path for existing Contact..."));
            if (pictures.KeyExists(name)) {
                pictures.ReplaceProfilePicture(name, newPicturePath, orientation);
                logs::message(QStringLiteral("Set new Picture Path for existing Contact: ") + newName);
            } else {
                pictures.AddProfilePicture(newName, newPicturePath, orientation);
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
    return saved;
}
