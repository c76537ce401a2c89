#pragma once
// Switches every optional app of the home screen on or off, for a full or a bare home grid.

#include "Scripts/DataPersistance/Data/MainFields.h"

namespace testing_support {

void switchEveryApp(MainFields& main, bool on);

} // namespace testing_support
