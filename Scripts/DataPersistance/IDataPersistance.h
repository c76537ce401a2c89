#pragma once
// A component that owns fields of the profile: it takes them after a profile was read and puts
// them back before it is written.

#include "Scripts/DataPersistance/Data/GameData.h"

class IDataPersistance {
public:
    virtual ~IDataPersistance() = default;
    virtual void LoadData(const GameDataPtr& data) = 0;
    virtual void SaveData(GameData& data) = 0;
};
