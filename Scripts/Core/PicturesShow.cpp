// The lookups by which the views show a stored picture, turned upright.

#include "Scripts/Core/Pictures.h"

#include "Scripts/Core/Pictures/PictureProvider.h"
#include "platform/Images.h"
#include "platform/Log.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

using pictureNames::turnFor;

namespace {
// Has to equal the key under which loadContacts stores the caller's picture.
const QString callerKey = QStringLiteral("icProfilePicture");

// Default and built-in pictures stand upright as they are.
ShownPicture builtIn(int generic)
{
    // A negative index, which callers pass as -1, stands for the default picture.
    return {generic < 0 ? PictureProvider::defaultPicture() : PictureProvider::generic(generic), 0, {}};
}
} // namespace

// Turns a cache entry into what a view shows: a source made from group, key and version, the turn
// and the size. An empty result means no entry; the callers decide whether a default stands in.
ShownPicture Pictures::cached(Group group, const QString& key, const QString& orientation) const
{
    const auto found = m_cache->info(group, key);
    if (!found)
        return {};
    return {PictureProvider::cached(group, key, found->version), turnFor(orientation), found->size};
}

ShownPicture Pictures::LoadChatProfilePicture(const ChatHistory& history) const
{
    // A chat without a path gets the default; one with a path but no cache entry gets an empty
    // picture.
    if (history.profilePicturePath.isEmpty())
        return builtIn(-1);
    logs::message(QStringLiteral("Loaded Profilepicture for ") + history.ContactName);
    return cached(Group::Chats, history.ContactName, history.ppOrientation);
}

ShownPicture Pictures::LoadICProfilepicture() const
{
    if (ShownPicture shown = cached(Group::Caller, callerKey, icOrientation); !shown.isNull()) {
        logs::message(QStringLiteral("LoadICProfilePicture: IC Picture Loaded from Data"));
        return shown;
    }
    logs::message(QStringLiteral("LoadICProfilePicture: IC Picture not Found! Set to Default!"));
    return builtIn(-1);
}

ShownPicture Pictures::GetBigImageSprite(const QString& contactName) const
{
    // An empty result has two causes, told apart in the log: no entry here, or an entry whose
    // picture is not in the cache.
    if (!BigProfilePictureList || !BigProfilePictureList->contains(contactName)) {
        logs::message(QStringLiteral("Big Picture Sprite == NULL!"));
        return {};
    }
    const ShownPicture shown =
        cached(Group::Big, contactName, BigProfilePicturesOrientationList->value(contactName));
    logs::message(shown.isNull() ? QStringLiteral("Failed to create big Picture Sprite!")
                                 : QStringLiteral("Got big Picture Sprite!\nAdjusting..."));
    return shown;
}

// A contact's own picture or its built-in one; the name has an entry.
ShownPicture Pictures::contactPicture(const QString& name) const
{
    // A built-in picture's value gives an index of 0 or more, and its orientation entry is not
    // read.
    if (const int generic = pictureNames::genericIndex(ProfilePicturePathList->value(name)); generic >= 0)
        return builtIn(generic);
    return cached(Group::Contacts, name, ProfilepictureOrientationList->value(name));
}

// Unlike LoadContactPicture, which gives an empty picture for a name without an entry, this one
// falls back to the default.
ShownPicture Pictures::LoadContactBookPreviewPicture(const Contact& contact) const
{
    return KeyExists(contact.name) ? contactPicture(contact.name) : builtIn(-1);
}

// Only the call screen's look-up is logged: the book's rows are drawn again at every scroll.
ShownPicture Pictures::LoadContactPicture(const QString& name) const
{
    if (!KeyExists(name))
        return {};
    if (const int generic = pictureNames::genericIndex(ProfilePicturePathList->value(name)); generic >= 0)
        logs::message(QStringLiteral("Found ContactPicture for ") + name + QStringLiteral("! Generic Nr.: ") +
                      QString::number(generic));
    return contactPicture(name);
}

ShownPicture Pictures::LoadChatMsgSpriteFromArray(const QString& msgPicture, const QString& orientation) const
{
    if (m_cache->contains(Group::Messages, msgPicture))
        return cached(Group::Messages, msgPicture, orientation);
    const QString folder = m_folder.folder();
    const QString path = folder.isEmpty() ? QString() : QDir(folder).filePath(msgPicture);
    logs::message(QStringLiteral("Load Chat Msg: Key nicht gefunden! Try to Load MsgPicture from Path: ") +
                  path);
    // A joined name such as a,b stands for several files, so it is not tried as one. Without a
    // folder the path is empty, which LoadMsgSpriteFromPath turns away.
    if (msgPicture.contains(QLatin1Char(','))) {
        logs::message(QStringLiteral("path is BundlePart -> Cant Load!"));
        return {};
    }
    return LoadMsgSpriteFromPath(path, orientation);
}

// Read from its file each time it is shown, not kept.
ShownPicture Pictures::LoadMsgSpriteFromPath(const QString& path, const QString& orientation) const
{
    if (path.isEmpty()) {
        logs::message(QStringLiteral("LoadMsgSpriteFromPath(): path == null"));
        return {};
    }
    const QFileInfo file(path);
    if (!file.exists())
        return {};
    // Sizes within the bound stay as they are, so small pictures are not enlarged. With a bound of
    // 600 by 600, a picture of 1200 by 800 becomes 600 by 400.
    QSize size = images::imageSize(path);
    if (size.width() > m_bounds.message.width() || size.height() > m_bounds.message.height())
        size = size.scaled(m_bounds.message, Qt::KeepAspectRatio);
    logs::message(QStringLiteral("Successfully Loaded Chat Picture from Path: ") + path);
    // The modification time goes into the source, so a file rewritten later gives a different one.
    const QString version = QString::number(file.lastModified().toMSecsSinceEpoch());
    return {PictureProvider::file(path, version), turnFor(orientation), size};
}

// Names not in the cache are logged and skipped, and the count is checked after the search. For
// a,b,c with b missing, an amount of 2 gives a and c, while 3 gives nullopt.
std::optional<QList<ShownPicture>> Pictures::GetChatMsgSpriteBundleFromArray(int amount,
                                                                             const QString& fullPath) const
{
    QList<ShownPicture> found;
    for (const QString& name : fullPath.split(QLatin1Char(','))) {
        // A bundle's turns come from the dictionary that loadMessages filled, not from a message.
        if (m_cache->contains(Group::Messages, name))
            found.append(cached(Group::Messages, name, ChatMsgPicturesOrientations.value(name)));
        else
            logs::message(QStringLiteral("BundleLoader: Couldnt Find: ") + name);
    }
    if (found.size() < amount) {
        logs::message(QStringLiteral("GetSpriteBundle Amount bigger then List"));
        return std::nullopt;
    }
    return found.mid(0, amount);
}
