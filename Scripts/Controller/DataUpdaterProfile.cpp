/*
 * Carries one profile through plan, copy, save, removal and clearing of the journal, in that
 * order. plan fixes the table of old and new names; the message functions then call back into
 * rename, which copies each file at most once and remembers it in m_placed. removeOldFiles goes
 * over the same table after the save. Any failure ends convert with false and leaves the journal
 * entry, from which the next run picks up.
 */
#include "Scripts/Controller/DataUpdaterProfile.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Controller/DataUpdaterMessages.h"
#include "Scripts/Controller/DataUpdaterNames.h"
#include "Scripts/Controller/MAIN.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/DataPersistance/ProfileJson.h"
#include "platform/Files.h"
#include "platform/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
// A file of its own, not a link that could lead out of the profile folder.
bool isPlainFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

bool isTaken(const QString& path)
{
    const QFileInfo info(path);
    // A link whose target is gone does not "exist", yet it occupies the name.
    return info.exists() || info.isSymLink();
}
} // namespace

DataUpdaterProfile::DataUpdaterProfile(Peers peers, Profile profile)
    : m_peers(peers), m_profile(std::move(profile))
{
}

QString DataUpdaterProfile::path(const QString& name) const
{
    return QDir(m_profile.folder).filePath(name);
}

bool DataUpdaterProfile::convert(SerializableChatHistory& chats)
{
    using namespace pictureMessages;
    // Nothing may be copied before the new names are in the journal, or a stop would leave copies
    // that no later run knows of.
    if (!plan(chats))
        return false;
    const Rename renamed = [this](const QString& oldName, QString& log, bool bundle) {
        return rename(oldName, log, bundle);
    };
    bool changed = false;
    for (const ChatHistoryPtr& chat : chats.items) {
        for (std::size_t i = 0; i < chat->history.size(); ++i) {
            ChatMessage& message = chat->history[i];
            if (message.msgPicture.isEmpty())
                continue;
            const Outcome outcome = message.style == words::pictureBundle
                                        ? convertBundle(message, int(i), renamed)
                                    : message.style == words::picture ? convertPicture(message, renamed)
                                                                      : Outcome::unchanged;
            // Messages already changed are changed in memory only, since the save comes later.
            // Their copies stay in the folder and are used again under the noted names.
            if (outcome == Outcome::stopped)
                return false;
            changed = changed || outcome == Outcome::changed;
        }
    }
    if (changed && !m_peers.store.SaveProfile())
        return false;
    // This also runs when no message changed: after a stop between save and removal, the messages
    // hold new names already and only the old files are left to remove.
    if (!removeOldFiles())
        return false;
    // Cleared last, because until the old files are gone the journal is the only record that links
    // them to their copies.
    if (m_peers.journal.clear(m_profile.id))
        return true;
    logs::error(QStringLiteral("The finished picture renames could not be noted for ") + m_profile.id);
    return false;
}

// Every old name that a message refers to and whose file is here gets its new name, noted
// before any file is copied.
bool DataUpdaterProfile::plan(const SerializableChatHistory& chats)
{
    m_renames = m_peers.journal.renames(m_profile.id);
    const DataUpdaterJournal::Renames noted = m_renames;
    // A noted rename is still of use if its copy exists or its old file is there to be copied.
    // With neither, it is dropped, and the message keeps its old name.
    for (auto it = m_renames.begin(); it != m_renames.end();)
        it = isTaken(path(it.value())) || isPlainFile(path(it.key())) ? std::next(it) : m_renames.erase(it);
    auto add = [&](const QString& oldName) {
        // A name planned already, from the journal or an earlier message, keeps its new name, so
        // two messages showing the same picture go on sharing one file.
        if (oldName.isEmpty() || m_renames.contains(oldName) || !m_profile.legacyNames.contains(oldName) ||
            !isPlainFile(path(oldName)))
            return;
        QString newName;
        do
            newName = MAIN::GenerateID();
        while (isTaken(path(newName)));
        m_renames.insert(oldName, newName);
    };
    for (const ChatHistoryPtr& chat : chats.items) {
        for (const ChatMessage& message : chat->history) {
            if (message.style == words::picture)
                add(legacyNames::ofPicture(message.msgPicture));
            else if (message.style == words::pictureBundle)
                for (const QString& part : message.msgPicture.split(QLatin1Char(',')))
                    add(legacyNames::ofBundlePart(part));
        }
    }
    // Dropped entries count as a change too; the write is skipped only when the journal already
    // holds exactly this table.
    if (m_renames == noted || m_peers.journal.set(m_profile.id, m_renames))
        return true;
    logs::error(QStringLiteral("The picture renames could not be noted for ") + m_profile.id);
    return false;
}

std::optional<QString> DataUpdaterProfile::rename(const QString& oldName, QString& log, bool bundle)
{
    if (!m_renames.contains(oldName)) {
        log += QStringLiteral("\nNo Match Found for ") + oldName;
        // An empty name tells the caller to leave the message as it is and go on, unlike nullopt,
        // which stops the conversion.
        return QString();
    }
    const QString newName = m_renames.value(oldName);
    log += (bundle ? QStringLiteral("\n") : QString()) + QStringLiteral("Found Match for ") + oldName +
           QStringLiteral(" -> Rename it: ") + newName;
    // A second message with the same picture gets the name without another look at the files.
    if (m_placed.contains(oldName))
        return newName;
    const QString from = path(oldName);
    const QString to = path(newName);
    // A copy in place stems from an earlier start that stopped before the profile was saved.
    if (!isTaken(to)) {
        if (bundle)
            log += QStringLiteral("\nMoving file: ") + from + QStringLiteral(" --> ") + to;
        if (const FileResult copied = files::copy(from, to); !copied) {
            logs::error(QStringLiteral("Error: the picture %1 could not be copied to %2: %3")
                            .arg(from, to, copied.error));
            return std::nullopt;
        }
    }
    m_placed.insert(oldName);
    log += QStringLiteral("\nDatei umbenannt: ") + from + QStringLiteral(" -> ") + to;
    return newName;
}

// An old file goes only once its copy is in place and nothing, in this profile or by full
// path from another, refers to it any longer.
bool DataUpdaterProfile::removeOldFiles()
{
    // The whole written profile is searched, not just picture messages. The search is for plain
    // text, so "Img_Bob_1" is also found inside "Img_Bob_12"; such a hit merely keeps a file that
    // could have gone.
    const QByteArray saved = ProfileJson::write(*m_peers.store.gameData());
    for (auto it = m_renames.begin(); it != m_renames.end(); ++it) {
        const QString old = path(it.key());
        // An old file that is already gone is passed over, so a repeated run simply continues with
        // the rest.
        if (!isPlainFile(old) || !QFileInfo::exists(path(it.value())) || saved.contains(it.key().toUtf8()) ||
            m_profile.pathsInUse.contains(QDir::cleanPath(old)))
            continue;
        if (!QFile::remove(old)) {
            logs::error(QStringLiteral("Error: the old picture %1 could not be removed").arg(old));
            // Giving false keeps the journal entry, so the next start tries the removal again.
            return false;
        }
    }
    return true;
}
