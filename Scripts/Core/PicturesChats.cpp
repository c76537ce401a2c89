// The chats' avatars and the pictures of their messages and bundles. A new picture is written
// before a reference to it is stored, so a failure changes nothing.

#include "Scripts/Core/Pictures.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/Pictures/PictureFiles.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>

using pictureNames::Kind;

// Each call makes a new GUID name, so adding the same source twice gives two independent files,
// and deleting one leaves the other. nullopt means that reading or writing failed.
std::optional<QString> Pictures::copyAsMessagePicture(const QString& path) const
{
    const QString name = pictureNames::newPictureName();
    QByteArray bytes;
    if (!pictureFiles::read(path, bytes) || !pictureFiles::write(m_folder.messagePath(name), bytes))
        return std::nullopt;
    return name;
}

// Only the file is created here; the caller has to store the returned name in the message. The
// contact name and index serve the log line alone.
std::optional<QString> Pictures::AddMsgPicture(const QString& imgPath, const QString& contactName,
                                               int msgIndex)
{
    const std::optional<QString> name = copyAsMessagePicture(imgPath);
    if (name)
        logs::message(QStringLiteral("New Data Path (%1) created for %2 (%3)")
                          .arg(m_folder.messagePath(*name), contactName, QString::number(msgIndex)));
    return name;
}

// Lets go of the file but does not touch the message, whose msgPicture field is left to the
// caller.
void Pictures::DeleteMsgPicture(const QString& msgPicture)
{
    if (msgPicture.isEmpty()) {
        logs::message(QStringLiteral("Delete MsgPicture(): No Path to Delete"));
        return;
    }
    releaseFile(m_folder.messagePath(msgPicture));
}

// Adds one picture at the end of the message's two comma-separated lists. The message is changed
// only after the copy has succeeded, so on false both of its fields are as before.
bool Pictures::AddPictureToBundle(const ChatHistory& history, int, ChatMessage& message, const QString& path,
                                  const QString& orientation)
{
    logs::message(QStringLiteral("Adding Picture(%1 / %2) to BundleMsg with path: %3\nOrientation: %4")
                      .arg(path, orientation, message.msgPicture, message.msgPictureOrientation));
    if (path.isEmpty()) {
        logs::message(QStringLiteral("AddPictureToBundle(): path == null"));
        return false;
    }
    const std::optional<QString> name = copyAsMessagePicture(path);
    if (!name)
        return false;
    logs::message(QStringLiteral("New Sprite saved for %1 @ %2 ")
                      .arg(history.ContactName, m_folder.messagePath(*name)));
    // Splitting an empty text would give one empty item, and the first picture would then land in
    // second place behind a nameless one.
    QStringList names =
        message.msgPicture.isEmpty() ? QStringList() : message.msgPicture.split(QLatin1Char(','));
    QStringList turns = message.msgPictureOrientation.isEmpty()
                            ? QStringList()
                            : message.msgPictureOrientation.split(QLatin1Char(','));
    // The new word must stand at the new picture's place, however short the list was.
    while (turns.size() < names.size())
        turns.append(words::up);
    // With names "a,b" and no words stored, two words::up have been filled in by now, so the new
    // name and its word both become the third item.
    names.append(*name);
    turns.append(orientation);
    message.msgPicture = names.join(QLatin1Char(','));
    message.msgPictureOrientation = turns.join(QLatin1Char(','));
    return true;
}

// Gives all pictures of the bundle or none: the first missing file ends the loop with nullopt, and
// pictures loaded before it are discarded.
std::optional<QList<ShownPicture>> Pictures::GetBundle(const QString& picturePaths)
{
    if (picturePaths.isEmpty()) {
        logs::message(QStringLiteral("GetBundle(): no PicturePaths!"));
        return std::nullopt;
    }
    QList<ShownPicture> bundle;
    for (const QString& part : picturePaths.split(QLatin1Char(','))) {
        // Parts are looked up in the selected profile's folder; QDir::filePath returns an absolute
        // path unchanged.
        const QString path = QDir(m_folder.folder()).filePath(part);
        logs::message(QStringLiteral("Loading from: ") + path);
        if (!QFile::exists(path)) {
            logs::message(QStringLiteral("Error: Could not find file ") + path);
            return std::nullopt;
        }
        bundle.append(LoadMsgSpriteFromPath(path, QString()));
    }
    return bundle;
}

// Encodes the image as PNG into the chat's prescribed file. The history is only read for its name,
// so the caller must store the returned path, as ChangeChatProfilePicture does through
// useChatPicture.
std::optional<QString> Pictures::SaveChatPictureToPath(const QImage& picture, const ChatHistory& history)
{
    const QString target = m_folder.pathOf(Kind::Chat, history.ContactName);
    if (!pictureFiles::write(target, pictureFiles::png(picture)))
        return std::nullopt;
    return target;
}

// Returns a new history object with the picture set and leaves the one passed in alone; nullptr
// means the file could not be read or written. Unlike useChatPicture, it does not update the
// dictionaries or the cache.
ChatHistoryPtr Pictures::AddChatProfilePictureToHistory(const ChatHistory& history,
                                                        const QString& picturePath,
                                                        const QString& orientation)
{
    QByteArray bytes;
    const QString target = m_folder.pathOf(Kind::Chat, history.ContactName);
    if (!pictureFiles::read(picturePath, bytes) || !pictureFiles::write(target, bytes))
        return nullptr;
    logs::message(QStringLiteral("New Profilepicture created for %1 at %2").arg(history.ContactName, target));
    auto chat = std::make_shared<ChatHistory>(history);
    chat->profilePicturePath = target;
    chat->ppOrientation = orientation;
    return chat;
}

// Copies the file's bytes as they are, without decoding them. The target follows from the chat's
// name, so a later picture for the same name overwrites the earlier one and nothing is released.
bool Pictures::ChangeChatProfilePicture(ChatHistory& history, const QString& path, const QString& orientation)
{
    QByteArray bytes;
    const QString target = m_folder.pathOf(Kind::Chat, history.ContactName);
    if (!pictureFiles::read(path, bytes) || !pictureFiles::write(target, bytes))
        return false;
    useChatPicture(history, target, orientation);
    return true;
}

bool Pictures::ChangeChatProfilePicture(ChatHistory& history, const QImage& picture,
                                        const QString& orientation)
{
    // Checked before anything is written, so a null image cannot replace the chat's present file.
    if (picture.isNull())
        return false;
    const std::optional<QString> target = SaveChatPictureToPath(picture, history);
    if (!target)
        return false;
    useChatPicture(history, *target, orientation);
    return true;
}

// Brings the history, both dictionaries and the cache to the same picture in one place. The cache
// entry is given the path rather than an image, which is why both callers write the file first.
void Pictures::useChatPicture(ChatHistory& history, const QString& path, const QString& orientation)
{
    logs::message(QStringLiteral("New chatContactPicture Created!"));
    history.profilePicturePath = path;
    history.ppOrientation = orientation;
    if (m_cache->contains(Group::Chats, history.ContactName))
        logs::message(QStringLiteral("LIST: Profilepicture for %1 Changed ").arg(history.ContactName));
    ChatProfilePicturePathList->set(history.ContactName, path);
    ChatProfilePictureOrientationList->set(history.ContactName, orientation);
    m_cache->put(Group::Chats, {history.ContactName, path, m_bounds.avatar});
    touched();
}

void Pictures::DeleteChatProfilePicture(ChatHistory& history)
{
    // Needs the path that is cleared two lines below, so the release comes first.
    releaseFile(history.profilePicturePath);
    history.ppOrientation.clear();
    history.profilePicturePath.clear();
    // The dictionaries follow the chat now, and not at the next reload, so that the next save
    // names the file no more.
    ChatProfilePicturePathList->remove(history.ContactName);
    ChatProfilePictureOrientationList->remove(history.ContactName);
    m_cache->remove(Group::Chats, history.ContactName);
    touched();
}

// Moves the avatar to the file that belongs to the chat's new name, so ContactName must already be
// changed when this is called. From "Anna" to "Bob", the file goes from chatContact_Anna to
// chatContact_Bob. The dictionaries and the cache, which are keyed by name, are not touched here.
bool Pictures::FollowChatRename(ChatHistory& history)
{
    const QString target = m_folder.pathOf(Kind::Chat, history.ContactName);
    const QString old = history.profilePicturePath;
    // Returns true when there is nothing to move: no picture, a path that is already right, or a
    // file that is gone. In the last case the history keeps its old path.
    if (old.isEmpty() || old == target || !QFile::exists(old))
        return true;
    QByteArray bytes;
    if (!pictureFiles::read(old, bytes) || !pictureFiles::write(target, bytes))
        return false;
    history.profilePicturePath = target;
    // The old file is let go only after the copy exists and the history names it; on an earlier
    // failure the history still points to the old file.
    releaseFile(old);
    logs::message(QStringLiteral("Chat picture of %1 moved to %2").arg(history.ContactName, target));
    return true;
}
