/*
 * Walks the contact, caller, chat, big and message pictures in turn, copies each file into the
 * selected profile's folder and rewrites the reference to match. Single files pass through copied,
 * which decides between the new and the old reference and records a failure in m_ok. One failure
 * does not stop the rest, so a run that returns false has still moved the other references.
 * Dictionaries are rebuilt and swapped in, while chats and their messages are changed in place.
 */
#include "Scripts/Core/Pictures/PictureCopy.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/Pictures/PictureFiles.h"
#include "platform/Log.h"

using pictureNames::Kind;

namespace {
void logChanged(const QString& name, const QString& from, const QString& to)
{
    logs::message(QStringLiteral("Changed Path for ") + name + QStringLiteral("from") + from +
                  QStringLiteral(" to ") + to);
}
} // namespace

// The folder is held by reference and must outlive this object. The new profile's ID is read once
// here and serves the log, while targets ask the folder for the selected profile each time, so the
// selection must already be the new profile and stay so during the run.
PictureCopy::PictureCopy(const PictureFolder& folder, QString oldProfile)
    : m_folder(folder), m_old(std::move(oldProfile)), m_new(folder.selectedID())
{
}

// m_ok starts true and is not set back here, so each run needs its own object.
bool PictureCopy::run(Pictures& pictures, const std::vector<ChatHistoryPtr>& chats, QStringList& usedGeneric)
{
    logs::message(QStringLiteral("Creating new DataPaths for ") + m_new + QStringLiteral(" (Old: ") + m_old +
                  QStringLiteral(")"));
    usedGeneric.clear();
    copyKind(Kind::Contact, pictures.ProfilePicturePathList, pictures.ProfilepictureOrientationList,
             &usedGeneric);
    if (!pictures.icProfilepicturePath.isEmpty())
        pictures.icProfilepicturePath =
            copied(pictures.icProfilepicturePath, m_folder.pathOf(Kind::Caller, QString()));
    copyChats(pictures, chats);
    copyKind(Kind::Big, pictures.BigProfilePictureList, pictures.BigProfilePicturesOrientationList, nullptr);
    copyMessages(chats);
    return m_ok;
}

// Callers can tell the outcome from the value: the target means success, the source means the copy
// failed and the old file is still the one in use.
QString PictureCopy::copied(const QString& source, const QString& target)
{
    if (pictureFiles::copy(source, target))
        return target; // a missing source is skipped, and its reference moves all the same
    m_ok = false;
    return source;
}

// The path dictionary decides which names survive; an orientation without a path is dropped.
// Passing null for usedGeneric switches off the test for built-in pictures.
void PictureCopy::copyKind(Kind kind, Dictionary& paths, Dictionary& orientations, QStringList* usedGeneric)
{
    auto newPaths = std::make_shared<SerializablePictureDictionary>();
    auto newOrientations = std::make_shared<SerializablePictureDictionary>();
    for (const QString& name : paths->keys()) {
        const QString value = paths->value(name);
        if (orientations->contains(name))
            newOrientations->set(name, orientations->value(name));
        else
            logs::message(QStringLiteral("Couldnt find Orientation for ") + name);
        QString now;
        // A built-in picture has no file in the profile, so its name is carried over as it is and
        // reported to the caller.
        if (usedGeneric && pictureNames::isGeneric(value)) {
            now = value;
            usedGeneric->append(value);
        } else {
            now = copied(value, m_folder.pathOf(kind, name));
        }
        newPaths->set(name, now);
        logChanged(name, value, now);
    }
    paths = newPaths;
    orientations = newOrientations;
}

// Both dictionaries are filled from the chats themselves, not from their earlier contents, so a
// name without a chat that has a picture disappears from them.
void PictureCopy::copyChats(Pictures& pictures, const std::vector<ChatHistoryPtr>& chats)
{
    auto newPaths = std::make_shared<SerializablePictureDictionary>();
    auto newOrientations = std::make_shared<SerializablePictureDictionary>();
    for (const ChatHistoryPtr& chat : chats) {
        if (chat->profilePicturePath.isEmpty())
            continue;
        const QString value = chat->profilePicturePath;
        chat->profilePicturePath = copied(value, m_folder.pathOf(Kind::Chat, chat->ContactName));
        logChanged(chat->ContactName, value, chat->profilePicturePath);
        newPaths->set(chat->ContactName, chat->profilePicturePath);
        newOrientations->set(chat->ContactName, chat->ppOrientation);
    }
    pictures.ChatProfilePicturePathList = newPaths;
    pictures.ChatProfilePictureOrientationList = newOrientations;
}

// A picture name stays as it is, since names are relative to the selected profile's folder. An
// older full path, or a name that would leave the folder, is copied under a new picture name.
QString PictureCopy::copiedMessagePicture(const QString& name, const QString& whole)
{
    const bool plain = pictureNames::isMessagePictureName(name);
    const QString source = m_folder.messagePathIn(m_old, name);
    const QString newName = plain ? name : pictureNames::newPictureName();
    const QString target = m_folder.messagePath(newName);
    const QString now = copied(source, target);
    logs::message(QStringLiteral("New ChatMsg Path Created from ") + whole + QStringLiteral("to ") + target);
    // The message keeps a bare name, not the full target path. On failure the name it had before
    // is returned.
    return now == target ? newName : name;
}

void PictureCopy::copyMessages(const std::vector<ChatHistoryPtr>& chats)
{
    for (const ChatHistoryPtr& chat : chats) {
        for (ChatMessage& message : chat->history) {
            if (message.msgPicture.isEmpty())
                continue;
            if (message.style == words::picture) {
                message.msgPicture = copiedMessagePicture(message.msgPicture, message.msgPicture);
            } else if (message.style == words::pictureBundle) {
                // The value is a comma-separated list: "a,b" is copied as a, then b, and joined in
                // the same order. The message is assigned only after the loop, so each log line
                // shows the whole original list.
                QStringList parts = message.msgPicture.split(QLatin1Char(','));
                for (QString& part : parts)
                    part = copiedMessagePicture(part, message.msgPicture);
                message.msgPicture = parts.join(QLatin1Char(','));
            }
        }
    }
}
