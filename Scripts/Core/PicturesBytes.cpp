// The background loaders: picture bytes read on a worker thread, decoded on the event loop one
// picture at a time.

#include "Scripts/Core/Pictures.h"

#include "Scripts/Classes/Words.h"
#include "platform/Files.h"
#include "platform/Images.h"

#include <QDir>
#include <QFile>
#include <QtConcurrent/QtConcurrentRun>

namespace {
using Paths = std::vector<std::pair<QString, QString>>;

// The entries are copied first: the worker reads nothing that the event loop may change.
Paths entriesOf(const SerializablePictureDictionary& paths, bool skipGeneric)
{
    Paths entries;
    for (const QString& name : paths.keys()) {
        const QString path = paths.value(name);
        // A built-in reference such as "generic-3" names no file, so reading can skip it.
        if (!skipGeneric || !pictureNames::isGeneric(path))
            entries.emplace_back(name, path);
    }
    return entries;
}

// Reads the files in order on a worker thread. A file that is absent or cannot be read is left out
// without an error, so the result may be shorter than the entries; the name carried with the
// bytes, not the position, tells which picture they belong to.
QFuture<std::vector<RawImageData>> readEach(Paths entries)
{
    // The lambda owns its entries and captures no Pictures object, so the read depends on nothing
    // that could change or be destroyed meanwhile.
    return QtConcurrent::run([entries = std::move(entries)] {
        std::vector<RawImageData> raw;
        for (const auto& [name, path] : entries) {
            QByteArray bytes;
            if (QFile::exists(path) && files::readAll(path, bytes))
                raw.push_back({name, bytes});
        }
        return raw;
    });
}
} // namespace

QFuture<std::vector<RawImageData>>
Pictures::LoadContactPictureBytesAsync(const SerializablePictureDictionary& paths)
{
    // Contacts may use built-in pictures, so only this loader passes true to leave them out.
    return readEach(entriesOf(paths, true));
}

QFuture<std::vector<RawImageData>>
Pictures::LoadChatPictureBytesAsync(const SerializablePictureDictionary& paths)
{
    return readEach(entriesOf(paths, false));
}

QFuture<std::vector<RawImageData>>
Pictures::LoadBigPictureBytesAsync(const SerializablePictureDictionary& paths)
{
    return readEach(entriesOf(paths, false));
}

// Works in two stages: the calling thread walks the chats and copies what it needs into `wanted`,
// then the worker reads files from that list alone. No chat or message is touched off the calling
// thread.
QFuture<std::vector<RawChatMsgImageData>>
Pictures::LoadChatMsgPictureBytesAsync(const std::vector<ChatHistoryPtr>& chatList, const QString& profile,
                                       const QString& basePath)
{
    // Each picture's key, file and word; an older full path (it holds "_") is read where it
    // names, any other name in the profile's folder.
    struct Wanted {
        QString key, path, orientation;
    };
    std::vector<Wanted> wanted;
    const QString folder = QDir(basePath).filePath(profile);
    // Captures by reference, which holds only because it is used before this function returns and
    // never inside the worker's lambda.
    auto pathOf = [&](const QString& name) {
        return name.contains(QLatin1Char('_')) ? name : QDir(folder).filePath(name);
    };
    for (const ChatHistoryPtr& chat : chatList) {
        for (const ChatMessage& message : chat->history) {
            if (message.msgPicture.isEmpty())
                continue;
            // A message that is no bundle keeps its text whole, as one key and one path.
            if (message.style != words::pictureBundle) {
                wanted.push_back(
                    {message.msgPicture, pathOf(message.msgPicture), message.msgPictureOrientation});
                continue;
            }
            const QStringList parts = message.msgPicture.split(QLatin1Char(','));
            const QStringList turns = message.msgPictureOrientation.split(QLatin1Char(','));
            // Names and orientation words are paired by position. For "a,b,c" with a single word,
            // a gets that word while b and c get words::up, as does a picture whose word is empty.
            for (qsizetype i = 0; i < parts.size(); ++i)
                wanted.push_back({parts[i], pathOf(parts[i]),
                                  i < turns.size() && !turns[i].isEmpty() ? turns[i] : words::up});
        }
    }
    return QtConcurrent::run([wanted = std::move(wanted)] {
        std::vector<RawChatMsgImageData> raw;
        for (const Wanted& picture : wanted) {
            QByteArray bytes;
            // An unreadable picture is skipped, so it gets neither an image nor an orientation
            // from this load.
            if (QFile::exists(picture.path) && files::readAll(picture.path, bytes))
                raw.push_back({picture.key, bytes, picture.orientation});
        }
        return raw;
    });
}

// Decodes the first picture, then queues a call to itself with the others, so the event loop can
// handle other events between two pictures. An empty list ends the chain.
void Pictures::createSprites(Group group, std::vector<RawImageData> rawList)
{
    if (rawList.empty())
        return;
    // A copy, not a reference: the erase on the next line would otherwise change or end the
    // element while it is still needed.
    const RawImageData first = rawList.front();
    rawList.erase(rawList.begin());
    m_cache->putImage(group, first.key, images::decodeScaled(first.bytes, boundOf(group)));
    touched();
    // With `this` as the context object, a queued step is dropped if the Pictures object is
    // destroyed first.
    QMetaObject::invokeMethod(
        this, [this, group, rest = std::move(rawList)]() mutable { createSprites(group, std::move(rest)); },
        Qt::QueuedConnection);
}

// Runs the same chain as createSprites, but sets the picture's orientation word in the same step
// as its image, before touched(), so that the two change together.
void Pictures::CreateChatMsgSprites(std::vector<RawChatMsgImageData> rawList)
{
    if (rawList.empty())
        return;
    const RawChatMsgImageData first = rawList.front();
    rawList.erase(rawList.begin());
    m_cache->putImage(Group::Messages, first.key, images::decodeScaled(first.bytes, m_bounds.message));
    ChatMsgPicturesOrientations.set(first.key, first.orientation);
    touched();
    QMetaObject::invokeMethod(
        this, [this, rest = std::move(rawList)]() mutable { CreateChatMsgSprites(std::move(rest)); },
        Qt::QueuedConnection);
}

// Big and caller pictures share the screen bound; a group without a case of its own, such as
// Chats, is decoded at avatar size.
QSize Pictures::boundOf(Group group) const
{
    switch (group) {
    case Group::Big:
    case Group::Caller:
        return m_bounds.screen;
    case Group::Messages:
        return m_bounds.message;
    default:
        return m_bounds.avatar;
    }
}
