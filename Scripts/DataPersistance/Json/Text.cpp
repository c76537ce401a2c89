#include "Scripts/DataPersistance/Json/Text.h"

#include <string>

namespace profilejson {
namespace {
// The deepest nesting of arrays and objects in `text`, counted without parsing it, up to the
// first level past `limit`; brackets inside strings do not count.
int depthOf(std::string_view text, int limit)
{
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit)
                break;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}
} // namespace

In parse(std::string_view text)
{
    if (depthOf(text, maxDepth) > maxDepth)
        throw ReadError("the text is nested deeper than " + std::to_string(maxDepth) + " levels");
    try {
        return In::parse(text.begin(), text.end());
    } catch (const In::exception& e) {
        throw ReadError(e.what());
    }
}

} // namespace profilejson
