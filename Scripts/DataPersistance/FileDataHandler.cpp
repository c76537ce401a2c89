/*
 * Turns a profile id into the path of its data file, and loads, saves, deletes or lists profiles
 * through that path. An id that names no folder gives an empty path, and each operation stops
 * there before it reads or changes a file. A failed load marks the path in m_unreadable; the next
 * save to that path first copies the old bytes aside, and a successful load, save or delete clears
 * the mark.
 */
#include "Scripts/DataPersistance/FileDataHandler.h"

#include "Scripts/DataPersistance/ProfileId.h"
#include "Scripts/DataPersistance/ProfileJson.h"
#include "platform/Log.h"

#include <QDir>
#include <QFileInfo>

namespace {
void logSaveError(const QString& path, const QString& why)
{
    logs::error(QStringLiteral("Error occured to trying to save data to file: ") + path + QLatin1Char('\n') +
                why);
}
} // namespace

FileDataHandler::FileDataHandler(QString dataDirPath, QString dataFileName, bool useEncryption,
                                 QString encryptionCodeWord, ProfileDefaults defaults)
    : m_dataDirPath(std::move(dataDirPath)), m_dataFileName(std::move(dataFileName)),
      m_useEncryption(useEncryption), m_encryptionCodeWord(std::move(encryptionCodeWord)),
      m_defaults(std::move(defaults))
{
}

QString FileDataHandler::dataFilePath(const QString& profileID) const
{
    // The id becomes part of the path as it stands, so it is checked before the two are joined.
    if (!isProfileFolderName(profileID))
        return {};
    return QDir(m_dataDirPath).filePath(profileID + QLatin1Char('/') + m_dataFileName);
}

GameDataPtr FileDataHandler::Load(const QString& profileID)
{
    const QString path = dataFilePath(profileID);
    // A missing file gives none without a log entry or a mark, because it has no bytes to keep.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return {};
    QByteArray bytes;
    QString why;
    GameDataPtr data;
    if (const FileResult read = files::readAll(path, bytes); !read)
        why = read.error;
    else
        data = parse(bytes, why);
    if (!data) {
        logs::error(QStringLiteral("Error occured when trying to load data from file: ") + path +
                    QLatin1Char('\n') + why);
        m_unreadable.insert(path);
        return {};
    }
    m_unreadable.remove(path);
    return data;
}

bool FileDataHandler::Save(const GameData& data, const QString& profileID)
{
    const QString path = dataFilePath(profileID);
    if (path.isEmpty()) {
        logSaveError(QDir(m_dataDirPath).filePath(profileID),
                     QStringLiteral("The profile id \"%1\" names no profile folder").arg(profileID));
        return false;
    }
    FileResult result;
    // The copy has to come before the write, which replaces the file. If the copy fails, the write
    // is skipped, the old file stays as it was and its mark remains for the next try.
    if (m_unreadable.contains(path) && QFileInfo::exists(path))
        result = keepUnreadable(path);
    if (result)
        result = write(data, path);
    if (!result) {
        logSaveError(path, result.error);
        return false;
    }
    m_unreadable.remove(path);
    // Reached only once the write has succeeded, so a failed save leaves the record unmarked.
    ProfileJson::markWritten(data);
    return true;
}

FileResult FileDataHandler::keepUnreadable(const QString& path)
{
    for (int n = 1;; ++n) {
        const QString copy = path + QStringLiteral(".unreadable-") + QString::number(n);
        const QFileInfo info(copy);
        // exists() follows links and is false for a dangling one, so isSymLink() is asked too.
        // With ".unreadable-1" taken, the copy goes to ".unreadable-2".
        if (info.exists() || info.isSymLink())
            continue;
        if (const FileResult kept = files::copy(path, copy); !kept)
            return FileResult::failure(
                QStringLiteral("The unreadable file could not be kept as %1: %2").arg(copy, kept.error));
        return {};
    }
}

bool FileDataHandler::Delete(const QString& profileID)
{
    const QString path = dataFilePath(profileID);
    if (path.isEmpty())
        return false;
    // Only a real folder of the data folder, never one a link leads to, and only with its file.
    const QFileInfo folder(QFileInfo(path).path());
    if (folder.isSymLink() || !folder.isDir() || !QFileInfo(path).isFile())
        return false;
    if (const FileResult removed = files::removeFolder(folder.filePath()); !removed) {
        logs::message(removed.error);
        return false;
    }
    m_unreadable.remove(path);
    return true;
}

std::vector<std::pair<QString, GameDataPtr>> FileDataHandler::LoadAllProfiles()
{
    std::vector<std::pair<QString, GameDataPtr>> profiles;
    const QDir dir(m_dataDirPath);
    for (const QString& id :
         dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted)) {
        // Load gives none for a missing file and for a bad one alike; skipping the missing ones
        // here keeps the error below for files that failed to load.
        if (!QFileInfo::exists(dataFilePath(id)))
            continue;
        if (GameDataPtr data = Load(id))
            profiles.emplace_back(id, std::move(data));
        else
            logs::error(QStringLiteral("Tried to Load Profile but something went wrong! ProfileID: ") + id);
    }
    return profiles;
}
