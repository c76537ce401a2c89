/*
 * Moves one profile record between its file and the components that own its values. start()
 * creates the file handler and picks the profile; a load hands the record to each owner, and a
 * save collects from each owner before writing. Owners have to be added before start() to receive
 * the first load.
 */
#include "Scripts/DataPersistance/DataPersistanceManager.h"

#include "Scripts/DataPersistance/ProfileId.h"
#include "Scripts/DataPersistance/ProfileJson.h"
#include "platform/Log.h"
#include "platform/Preferences.h"

#include <QDir>

namespace {
const QString lastProfileKey = QStringLiteral("LastProfileID");
const QString defaultProfile = QStringLiteral("Default");
} // namespace

DataPersistanceManager* DataPersistanceManager::instance = nullptr;

DataPersistanceManager::DataPersistanceManager(Config config, Preferences& preferences, QObject* parent)
    : QObject(parent), m_config(std::move(config)), m_preferences(preferences)
{
    if (instance)
        logs::error(QStringLiteral("Found more then one DataPersistance Manger in the Scene"));
    instance = this;
}

DataPersistanceManager::~DataPersistanceManager()
{
    // Only the manager that holds the pointer clears it, so destroying an earlier one leaves a
    // later one reachable.
    if (instance == this)
        instance = nullptr;
}

void DataPersistanceManager::addOwner(IDataPersistance* owner)
{
    // The pointer is kept but not owned, so the owner must stay alive as long as profiles are
    // loaded or saved.
    m_owners.push_back(owner);
}

void DataPersistanceManager::start()
{
    m_dataHandler =
        std::make_unique<FileDataHandler>(m_config.dataDir, m_config.fileName, m_config.useEncryption,
                                          m_config.encryptionCodeWord, m_config.defaults);
    if (m_preferences.has(lastProfileKey)) {
        ChangeSelectedProfileID(m_preferences.string(lastProfileKey));
        LoadProfile();
    } else {
        ChangeSelectedProfileID(defaultProfile);
        // The load comes first because it makes the record; without one SaveProfile returns false
        // and writes nothing.
        LoadProfile();
        SaveProfile();
    }
}

void DataPersistanceManager::LoadProfile()
{
    m_gameData = m_dataHandler ? m_dataHandler->Load(m_selectedProfileID) : nullptr;
    // Falling back to a default record means that no owner is ever handed a null one.
    if (!m_gameData) {
        logs::message(QStringLiteral("No GameData was found. Initializing Data to Defaults!"));
        NewProfile();
    }
    for (IDataPersistance* owner : m_owners)
        owner->LoadData(m_gameData);
}

bool DataPersistanceManager::SaveProfile()
{
    if (!m_dataHandler || !m_gameData)
        return false;
    // Owners write into the loaded record, so a value that none of them writes goes back to the
    // file as it was read.
    for (IDataPersistance* owner : m_owners)
        owner->SaveData(*m_gameData);
    const qint64 lastSaved = m_gameData->lastUpdated;
    m_gameData->lastUpdated = ProfileJson::lastUpdatedFrom(QDateTime::currentDateTime());
    if (m_dataHandler->Save(*m_gameData, m_selectedProfileID)) {
        emit saved();
        return true;
    }
    // The record stays as it was collected; only the save moment is that of the last real save.
    m_gameData->lastUpdated = lastSaved;
    return false;
}

void DataPersistanceManager::ChangeSelectedProfileID(const QString& newProfileID)
{
    // Only the selection changes here; the record still holds the previous profile until
    // LoadProfile runs. If the preference cannot be written, the choice holds for this run only.
    m_selectedProfileID = newProfileID;
    if (!m_preferences.setString(lastProfileKey, newProfileID))
        logs::error(QStringLiteral("The selected profile could not be kept in the preferences: ") +
                    newProfileID);
}

bool DataPersistanceManager::DeleteProfileData(const QString& ProfileID)
{
    const bool deleted = m_dataHandler && m_dataHandler->Delete(ProfileID);
    // Default is selected and loaded whichever profile was named and even if the deletion failed;
    // the result tells only about the deletion.
    ChangeSelectedProfileID(defaultProfile);
    LoadProfile();
    return deleted;
}

void DataPersistanceManager::NewProfile()
{
    m_gameData = GameData::make(m_config.defaults);
}

DataPersistanceManager::ProfileList DataPersistanceManager::GetAllProfilesGameData()
{
    return m_dataHandler ? m_dataHandler->LoadAllProfiles() : ProfileList{};
}

QString DataPersistanceManager::profileFolder(const QString& profileID) const
{
    // A refused ID gives an empty string, which callers must test for, since QDir takes an empty
    // path as the current directory.
    return isProfileId(profileID) ? QDir(m_config.dataDir).filePath(profileID) : QString();
}

bool DataPersistanceManager::isProfileId(const QString& profileID)
{
    return isProfileFolderName(profileID);
}
