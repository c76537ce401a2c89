#pragma once
// Every key of the profile file, in its order, with the member of the record that it holds.

#include "Scripts/DataPersistance/Data/GameData.h"
#include "Scripts/DataPersistance/Json/Field.h"

#include <span>

namespace profilejson {
std::span<const Field<GameData>> profileFields();
} // namespace profilejson
