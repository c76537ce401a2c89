#pragma once
// Reads, writes and deletes the data files of the profiles, scrambled or plain.

#include "Scripts/DataPersistance/Data/GameData.h"
#include "platform/Files.h"

#include <QSet>
#include <QString>

#include <utility>
#include <vector>

class FileDataHandler {
public:
    FileDataHandler(QString dataDirPath, QString dataFileName, bool useEncryption, QString encryptionCodeWord,
                    ProfileDefaults defaults);

    // None when the file is missing or cannot be read as a profile (the second is logged).
    GameDataPtr Load(const QString& profileID);
    // Gives whether the file now holds `data`.
    bool Save(const GameData& data, const QString& profileID);
    bool Delete(const QString& profileID);
    std::vector<std::pair<QString, GameDataPtr>> LoadAllProfiles();
    // The scrambling, its own inverse: every 16-bit unit combined with the code word.
    QString EncryptDecrypt(const QString& data) const;

    // "" for an id that names no profile.
    QString dataFilePath(const QString& profileID) const;

private:
    // Whether the file's text is a profile; the error's text when not.
    GameDataPtr parse(const QByteArray& bytes, QString& error) const;
    FileResult write(const GameData& data, const QString& path) const;
    // Keeps the bytes of a file that could not be read beside it, under the first unused
    // name "<file>.unreadable-N", so that the next save does not destroy them.
    FileResult keepUnreadable(const QString& path);

    QString m_dataDirPath;
    QString m_dataFileName;
    bool m_useEncryption;
    QString m_encryptionCodeWord;
    ProfileDefaults m_defaults;
    // Data files that could not be read since they were last written.
    QSet<QString> m_unreadable;
};
