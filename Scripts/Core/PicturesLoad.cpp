// The rebuilding of the decoded pictures from the stored references.

#include "Scripts/Core/Pictures.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/PreMessages.h"
#include "platform/Log.h"

#include <QFile>

namespace {
// The Caller group holds at most this one key; the look-up in PicturesShow.cpp spells the same
// literal, so the two must change together.
const QString callerKey = QStringLiteral("icProfilePicture");
}

void Pictures::ReloadPicturesToArray()
{
    logs::message(QStringLiteral("Reloading Pictures..."));
    // The chats are the source of their avatars, whatever the profile file held.
    PreMessages& chats = m_peers.preMessages;
    // The dictionaries must be rebuilt before loadChats reads them; the two assignments share the
    // chat store's objects.
    chats.LoadChatContactPictures();
    ChatProfilePicturePathList = chats.ChatProfilePictureList;
    ChatProfilePictureOrientationList = chats.ChatProfileOrientationList;
    // loadMessages skips a name already in this dictionary. Left uncleared, a second reload would
    // skip the names of the first and replace the message group with an empty list.
    ChatMsgPicturesOrientations.clear();
    loadContacts(true);
    loadChats(true);
    loadBig(true);
    loadMessages();
}

// With whole set, the list replaces the group, so an empty list empties it; otherwise the entries
// are put in one by one and the group's others stay. touched() follows either way.
void Pictures::load(Group group, bool whole, const std::vector<PictureCache::Entry>& entries)
{
    if (whole) {
        m_cache->replace(group, entries);
    } else {
        for (const PictureCache::Entry& entry : entries)
            m_cache->put(group, entry);
    }
    touched();
}

void Pictures::loadContacts(bool whole)
{
    std::vector<PictureCache::Entry> entries;
    if (ProfilePicturePathList && ProfilePicturePathList->size() > 0) {
        int generic = 0;
        for (const QString& name : ProfilePicturePathList->keys()) {
            const QString path = ProfilePicturePathList->value(name);
            // Built-in pictures need no cache entry, as contactPicture shows them by index. A
            // missing file is left out, and after a whole reload its look-up gives an empty
            // picture.
            if (pictureNames::isGeneric(path))
                ++generic;
            else if (QFile::exists(path))
                entries.push_back({name, path, m_bounds.avatar});
        }
        logs::message(QStringLiteral("Loaded %1 ContactPicture(s). Found %2 picture(s) from generic!")
                          .arg(entries.size())
                          .arg(generic));
    }
    load(Group::Contacts, whole, entries);
    std::vector<PictureCache::Entry> caller;
    // With whole set, a missing caller picture empties the group, and LoadICProfilepicture falls
    // back to the default one.
    if (!icProfilepicturePath.isEmpty() && QFile::exists(icProfilepicturePath)) {
        caller.push_back({callerKey, icProfilepicturePath, m_bounds.screen});
        logs::message(QStringLiteral("Found ICProfilePicture!"));
    }
    load(Group::Caller, whole, caller);
}

namespace {
std::vector<PictureCache::Entry> existing(const SerializablePictureDictionary* paths, QSize bound)
{
    std::vector<PictureCache::Entry> entries;
    // A null dictionary loops over an empty list, so callers need not test for it.
    for (const QString& name : paths ? paths->keys() : QList<QString>{}) {
        if (QFile::exists(paths->value(name)))
            entries.push_back({name, paths->value(name), bound});
    }
    return entries;
}
} // namespace

void Pictures::loadChats(bool whole)
{
    const auto entries = existing(ChatProfilePicturePathList.get(), m_bounds.avatar);
    if (ChatProfilePicturePathList && ChatProfilePicturePathList->size() > 0)
        logs::message(QStringLiteral("Loaded %1 Chat Contact Pictures!").arg(entries.size()));
    load(Group::Chats, whole, entries);
}

void Pictures::loadBig(bool whole)
{
    const auto entries = existing(BigProfilePictureList.get(), m_bounds.screen);
    if (BigProfilePictureList && BigProfilePictureList->size() > 0)
        logs::message(QStringLiteral("Loaded %1 Big Profile Pictures!").arg(entries.size()));
    load(Group::Big, whole, entries);
}

void Pictures::loadMessages()
{
    std::vector<PictureCache::Entry> entries;
    auto add = [&](const QString& name, const QString& orientation) {
        const QString path = m_folder.messagePath(name);
        // A name used by several messages is entered once, with the orientation of the first.
        // Bundles are later turned by that one, single pictures by the orientation passed to the
        // look-up.
        if (!QFile::exists(path) || ChatMsgPicturesOrientations.contains(name))
            return;
        entries.push_back({name, path, m_bounds.message});
        ChatMsgPicturesOrientations.set(name, orientation);
    };
    for (const ChatHistoryPtr& chat : chats()) {
        // By reference, since a completed orientation list is written back into the message.
        for (ChatMessage& message : chat->history) {
            if (message.msgPicture.isEmpty())
                continue;
            if (message.style != words::pictureBundle) {
                add(message.msgPicture, message.msgPictureOrientation);
                continue;
            }
            // Splitting an empty string would give one empty entry, not none, hence the test
            // below. Three pictures a,b,c with the orientation list X thus get X,UP,UP, and with
            // an empty list UP,UP,UP.
            const QStringList parts = message.msgPicture.split(QLatin1Char(','));
            // A short orientation list is completed with "UP" at its end, which the next save keeps.
            QStringList turns = message.msgPictureOrientation.isEmpty()
                                    ? QStringList()
                                    : message.msgPictureOrientation.split(QLatin1Char(','));
            while (turns.size() < parts.size())
                turns.append(words::up);
            message.msgPictureOrientation = turns.join(QLatin1Char(','));
            // A longer orientation list is not cut; its surplus entries are not read here.
            for (qsizetype i = 0; i < parts.size(); ++i)
                add(parts[i], turns[i]);
        }
    }
    if (!entries.empty())
        logs::message(QStringLiteral("Loaded %1 Chat Message Pictures!").arg(entries.size()));
    m_cache->replace(Group::Messages, entries);
    touched();
}
