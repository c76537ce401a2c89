#include "Scripts/DataPersistance/DataPersistanceManager.h"
// placeholder until the store lands
DataPersistanceManager* DataPersistanceManager::instance = nullptr;
DataPersistanceManager::DataPersistanceManager(Config config, Preferences& preferences, QObject* parent)
    : QObject(parent), m_config(std::move(config)), m_preferences(preferences)
{
}
DataPersistanceManager::~DataPersistanceManager() = default;
void DataPersistanceManager::addOwner(IDataPersistance* owner)
{
    m_owners.push_back(owner);
}
void DataPersistanceManager::start()
{
    m_gameData = GameData::make(m_config.defaults);
    for (auto* o : m_owners)
        o->LoadData(m_gameData);
}
bool DataPersistanceManager::SaveProfile()
{
    return false;
}
bool DataPersistanceManager::DeleteProfileData(const QString&)
{
    return false;
}
void DataPersistanceManager::LoadProfile() {}
void DataPersistanceManager::ChangeSelectedProfileID(const QString& id)
{
    m_selectedProfileID = id;
}
void DataPersistanceManager::NewProfile() {}
DataPersistanceManager::ProfileList DataPersistanceManager::GetAllProfilesGameData()
{
    return {};
}
QString DataPersistanceManager::profileFolder(const QString&) const
{
    return {};
}
bool DataPersistanceManager::isProfileId(const QString& id)
{
    return !id.isEmpty();
}
