/*
 * Collects the picture files a profile has given up and deletes those that its saved record no
 * longer names. release queues a path, keep takes it back, and carryOut compares each queued path
 * with the record's picture fields and then with its whole JSON text. All queued paths belong to
 * the one profile in m_profile, and carryOut empties the queue whether or not it deletes anything.
 */
#include "Scripts/Core/Pictures/PictureRelease.h"

#include "Scripts/Classes/ChatHistory.h"
#include "Scripts/Core/Pictures/PictureFiles.h"
#include "Scripts/Core/Pictures/PictureFolder.h"
#include "Scripts/DataPersistance/Data/GameData.h"
#include "Scripts/DataPersistance/ProfileJson.h"
#include "platform/Log.h"

#include <QDir>
#include <QSet>

#include <nlohmann/json.hpp>

#include <utility>

namespace {
QString cleaned(const QString& path)
{
    // References and queued paths both pass through here, so "a//b" and "a/./b" count as the same
    // file. The work is on the text alone; the disk is not consulted.
    return QDir::cleanPath(path);
}

// The files that the picture fields of the record name, message pictures found by their rule.
QSet<QString> pictureReferences(const GameData& saved, const PictureFolder& folder)
{
    QSet<QString> paths{cleaned(saved.pictures.icProfilepicturePath),
                        cleaned(saved.background.bgFileDirectoryString)};
    for (const auto& list : {saved.pictures.ProfilePicturePathList, saved.pictures.ChatProfilePicturePathList,
                             saved.pictures.BigProfilePictureList})
        if (list)
            for (const QString& key : list->keys())
                paths.insert(cleaned(list->value(key)));
    if (saved.chats.ChatList)
        for (const ChatHistoryPtr& chat : saved.chats.ChatList->items) {
            paths.insert(cleaned(chat->profilePicturePath));
            // A bundle holds several names in one field, so each part is resolved to a path of its
            // own.
            for (const ChatMessage& message : chat->history)
                for (const QString& part : message.msgPicture.split(QLatin1Char(','), Qt::SkipEmptyParts))
                    paths.insert(cleaned(folder.messagePath(part)));
        }
    return paths;
}

// A field that names the whole path, as one string or one item of a list, in any other place
// of the profile's text keeps the file too.
bool inText(const QByteArray& text, const QString& path)
{
    // The path is searched for in its JSON form, where a backslash is written as two, and without
    // the surrounding quotes, because it may be one item in a longer string.
    const std::string quoted = nlohmann::ordered_json(path.toStdString())
                                   .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    const QByteArray escaped = QByteArray::fromStdString(quoted.substr(1, quoted.size() - 2));
    for (qsizetype at = text.indexOf(escaped); at >= 0; at = text.indexOf(escaped, at + 1)) {
        const qsizetype end = at + escaped.size();
        const bool starts = at > 0 && (text[at - 1] == '"' || text[at - 1] == ',');
        // The neighbouring bytes must be a quote or comma, so "/p/a" is not found inside "/p/ab".
        // After such a partial hit the search goes on one byte further.
        const bool ends = end < text.size() && (text[end] == '"' || text[end] == ',');
        if (starts && ends)
            return true;
    }
    return false;
}
} // namespace

void PictureRelease::release(const QString& profileID, const QString& path)
{
    if (path.isEmpty())
        return;
    if (profileID != m_profile) {
        m_paths.clear();
        m_profile = profileID;
    }
    if (!m_paths.contains(path))
        m_paths.append(path);
}

void PictureRelease::keep(const QString& path)
{
    m_paths.removeAll(path);
}

void PictureRelease::clear()
{
    m_paths.clear();
    m_profile.clear();
}

void PictureRelease::carryOut(const QString& profileID, const GameData& saved, const PictureFolder& folder)
{
    // Both members are emptied before any return, except that an empty queue leaves m_profile as
    // it was. Paths queued for another profile are dropped here without deletion.
    const QStringList paths = std::exchange(m_paths, {});
    if (paths.isEmpty() || profileID != std::exchange(m_profile, {}))
        return;
    const QSet<QString> references = pictureReferences(saved, folder);
    const QByteArray text = ProfileJson::write(saved);
    for (const QString& path : paths) {
        // One hit in either test is enough to keep the file; the text search also covers fields
        // that pictureReferences does not list.
        if (references.contains(cleaned(path)) || inText(text, path)) {
            logs::message(QStringLiteral("Kept Picture named by the profile: ") + path);
            continue;
        }
        pictureFiles::remove(folder, path);
        logs::message(QStringLiteral("Deleted Picture in File: ") + path);
    }
}
