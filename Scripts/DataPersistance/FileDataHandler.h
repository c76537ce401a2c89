#pragma once
// Reads, writes and deletes the data files of the profiles, scrambled or plain.

#include "Scripts/DataPersistance/Data/GameData.h"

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

    QString dataFilePath(const QString& profileID) const;

private:
    QString m_dataDirPath;
    QString m_dataFileName;
    bool m_useEncryption;
    QString m_encryptionCodeWord;
    ProfileDefaults m_defaults;
};
