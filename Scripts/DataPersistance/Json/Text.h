#pragma once
// Turns a profile's JSON text into a value, refusing text nested deeper than any profile is
// before a value is built from it.

#include "Scripts/DataPersistance/Json/Codecs.h"

#include <string_view>

namespace profilejson {

// Deeper than the deepest profile value, the caller's chat messages, with room to spare.
inline constexpr int maxDepth = 64;

// Throws a ReadError naming the fault.
In parse(std::string_view text);

} // namespace profilejson
