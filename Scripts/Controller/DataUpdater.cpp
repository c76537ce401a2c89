/*
 * Runs the one-time conversions, each guarded by an integer preference that is 0 while work is
 * pending and 1 once it is done. CheckFiles takes a snapshot of all profiles and their old picture
 * names, then loads one profile after another and hands its chats to DataUpdaterProfile. Loading
 * changes the store's selection and the chats in PreMessages, so the profile selected before must
 * be back in place before UpdateMsgTimes goes over those chats.
 */
#include "Scripts/Controller/DataUpdater.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Controller/DataUpdaterNames.h"
#include "Scripts/Controller/DataUpdaterProfile.h"
#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/PreMessages.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

#include <QDir>
#include <QFileInfo>

namespace {
// These keys live in the preferences of devices already in use; under a changed key a finished
// conversion would count as pending and run again.
const QString dataUpdatedKey = QStringLiteral("DataUpdated");
const QString addedMsgTimesKey = QStringLiteral("AddedMsgTimes");
const QString dataInsertedKey = QStringLiteral("DataInserted");
} // namespace

DataUpdater::DataUpdater(Peers peers, QString assetDir, QObject* parent)
    : QObject(parent), m_peers(peers), m_assetDir(std::move(assetDir))
{
}

void DataUpdater::runAtStart()
{
    // CheckFiles also gives true when it was finished at an earlier start, so message times that
    // could not be saved then get another try now.
    if (CheckFiles() && updateMsgTimes)
        UpdateMsgTimes();
}

void DataUpdater::GetFilesOnDevice()
{
    allProfiles = m_peers.store.GetAllProfilesGameData();
    allFiles.clear();
    QString summary;
    for (const auto& [id, data] : allProfiles) {
        const QString folder = m_peers.store.profileFolder(id);
        if (showLog)
            logs::message(QStringLiteral("Checking Folder: ") + folder);
        QStringList names;
        // Names are kept without their extension, the form in which the messages' old names are
        // later compared with them.
        for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name))
            if (legacyNames::isPictureFile(file.fileName()))
                names << file.completeBaseName();
        summary += QStringLiteral("\nFiles for ") + id + QLatin1Char(':');
        for (const QString& name : names)
            summary += QLatin1Char('\n') + name;
        allFiles.insert(id, names);
    }
    if (showLog && !allFiles.isEmpty())
        logs::message(summary);
}

// Every readable profile is loaded and its pictures taken up; one with chats is converted, and
// saved only where a picture got its new name, so that an untouched profile keeps its file as it
// was. The one selected before is selected again at the end, whatever happened.
bool DataUpdater::CheckFiles()
{
    if (m_peers.preferences.integer(dataUpdatedKey) != 0)
        return true;
    GetFilesOnDevice();
    DataPersistanceManager& store = m_peers.store;
    DataUpdaterJournal journal(m_peers.preferences);
    // Read before the loop, because each pass selects another profile.
    const QString selected = store.selectedProfileID();
    bool done = true;
    for (const auto& [id, data] : allProfiles) {
        store.ChangeSelectedProfileID(id);
        store.LoadProfile();
        logs::message(QStringLiteral("\nChecking Profile: ") + id);
        emit profileLoaded();
        if (m_peers.preMessages.ChatList->items.empty())
            continue;
        // The paths come from the snapshot taken before the first conversion. Conversions write
        // bare names, never full paths, so an outdated entry can only keep an old file, not cost
        // one.
        DataUpdaterProfile profile({store, journal},
                                   {id, store.profileFolder(id), allFiles.value(id), pathsInUse(id)});
        if (!profile.convert(*m_peers.preMessages.ChatList)) {
            // Profiles converted before the stop are saved already and refer to new names, so the
            // next start finds little left to do in them.
            done = false;
            break;
        }
    }
    if (!allProfiles.empty())
        m_peers.main.LoadProfileSettings(selected);
    // Set only after every profile went through; with no profiles at all it is set as well.
    if (done)
        m_peers.preferences.setInteger(dataUpdatedKey, 1);
    return done;
}

QSet<QString> DataUpdater::pathsInUse(const QString& profileID) const
{
    QSet<QString> paths;
    for (const auto& [id, data] : allProfiles) {
        if (id == profileID)
            continue;
        // A bundle lists its pictures separated by commas, while a single picture is just one
        // part. Paths are cleaned because removeOldFiles compares cleaned paths: "/a/b/../c" and
        // "/a/c" must count as the same file.
        for (const ChatHistoryPtr& chat : data->chats.ChatList->items)
            for (const ChatMessage& message : chat->history)
                for (const QString& part : message.msgPicture.split(QLatin1Char(',')))
                    if (QDir::isAbsolutePath(part))
                        paths.insert(QDir::cleanPath(part));
    }
    return paths;
}

// Messages that have a time text keep it.
bool DataUpdater::UpdateMsgTimes()
{
    if (m_peers.preferences.integer(addedMsgTimesKey) != 0)
        return true;
    bool changed = false;
    for (const ChatHistoryPtr& chat : m_peers.preMessages.ChatList->items) {
        for (ChatMessage& message : chat->history) {
            if (!message.msgTime.isEmpty())
                continue;
            message.msgTime = QStringLiteral("00:00");
            message.timeColor = words::white;
            changed = true;
        }
    }
    // The preference follows the save. If saving fails it stays 0, and the next start loads the
    // profile and fills in the times again.
    if (changed && !m_peers.store.SaveProfile())
        return false;
    m_peers.preferences.setInteger(addedMsgTimesKey, 1);
    return true;
}

void DataUpdater::InsertTilvoData()
{
    if (m_peers.preferences.integer(dataInsertedKey) != 0)
        return;
    const QString source = QDir(m_assetDir).filePath(m_peers.store.fileName());
    const QString folder = QDir(m_peers.store.dataDir()).filePath(QStringLiteral("Quobel"));
    const QString target = QDir(folder).filePath(m_peers.store.fileName());
    logs::message(QStringLiteral("Data From ") + source + QStringLiteral(" insert to ") + target);
    const QFileInfo existing(target);
    // exists() follows links and is false for one whose target is gone, so the link itself is
    // tested too and never written through.
    if (!existing.exists() && !existing.isSymLink()) {
        QDir().mkpath(folder);
        if (!source.contains(QStringLiteral("://")))
            if (const FileResult copied = files::copy(source, target); !copied)
                logs::error(QStringLiteral("Error: ") + copied.error);
    }
    m_peers.preferences.setInteger(dataInsertedKey, 1);
}

QNetworkRequest DataUpdater::DownloadAndSave(const QString& sourcePath, const QString&) const
{
    return QNetworkRequest(QUrl(sourcePath));
}
