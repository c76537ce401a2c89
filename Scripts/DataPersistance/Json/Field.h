#pragma once
// One key of a JSON object and the member it stands for, so that a single table of a record's
// keys drives both writing and reading it.

#include "Scripts/DataPersistance/Json/Codecs.h"

#include <span>

namespace profilejson {

template <typename Record> struct Field {
    const char* key;
    Out (*write)(const Record& record);
    void (*read)(const In& json, ReadContext& context, Record& record);
};

// `Access` is a lambda without captures that gives the member of a record, const or not.
template <typename Record, typename Access> constexpr Field<Record> field(const char* key, Access)
{
    return {key, [](const Record& record) { return profilejson::write(Access{}(record)); },
            [](const In& json, ReadContext& context, Record& record) {
                profilejson::read(json, context, Access{}(record));
            }};
}

template <typename Record> Out writeFields(std::span<const Field<Record>> fields, const Record& record)
{
    Out json = Out::object();
    for (const Field<Record>& f : fields)
        json.emplace(f.key, f.write(record));
    return json;
}

// Takes every key of the table that `json` holds; the others keep their value, and keys the
// table does not know are left alone.
template <typename Record>
void readFields(std::span<const Field<Record>> fields, const In& json, ReadContext& context, Record& record)
{
    const In& source = object(json, context);
    for (const Field<Record>& f : fields) {
        const auto it = source.find(f.key);
        if (it == source.end())
            continue;
        ReadContext::Key key(context, f.key);
        f.read(*it, context, record);
    }
}

} // namespace profilejson
