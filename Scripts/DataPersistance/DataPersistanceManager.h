#pragma once
// The profile store: keeps the named profiles in their folders, selects and loads one at start,
// hands the loaded record to every owner of profile fields and collects them again to save.

#include "Scripts/DataPersistance/Data/GameData.h"
#include "Scripts/DataPersistance/FileDataHandler.h"
#include "Scripts/DataPersistance/IDataPersistance.h"

#include <QObject>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class Preferences;

class DataPersistanceManager : public QObject {
    Q_OBJECT
public:
    struct Config {
        QString dataDir;
        QString fileName = QStringLiteral("data.phone");
        bool useEncryption = false;
        QString encryptionCodeWord;
        ProfileDefaults defaults;
    };
    using ProfileList = std::vector<std::pair<QString, GameDataPtr>>;

    // The wake step: registers this store as the single `instance`.
    DataPersistanceManager(Config config, Preferences& preferences, QObject* parent = nullptr);
    ~DataPersistanceManager() override;

    static DataPersistanceManager* instance;

    // The owners, in the order the scene made them; collected once, before the start step.
    void addOwner(IDataPersistance* owner);
    // Selects the last profile (or creates "Default") and hands it to every owner.
    void start();

    // Both give whether the files really changed as asked.
    bool SaveProfile();
    bool DeleteProfileData(const QString& ProfileID);
    void LoadProfile();
    void ChangeSelectedProfileID(const QString& newProfileID);
    void NewProfile();
    ProfileList GetAllProfilesGameData();

    const QString& selectedProfileID() const { return m_selectedProfileID; }
    const GameDataPtr& gameData() const { return m_gameData; }
    const QString& dataDir() const { return m_config.dataDir; }
    const QString& fileName() const { return m_config.fileName; }
    // The folder of a profile, or "" for an id that names none.
    QString profileFolder(const QString& profileID) const;
    // One folder name directly inside the data folder: not empty, ".", ".." or with a separator.
    static bool isProfileId(const QString& profileID);

signals:
    // The selected profile's file now holds the record as it was collected.
    void saved();

private:
    Config m_config;
    Preferences& m_preferences;
    std::unique_ptr<FileDataHandler> m_dataHandler;
    std::vector<IDataPersistance*> m_owners;
    GameDataPtr m_gameData;
    QString m_selectedProfileID;
};
