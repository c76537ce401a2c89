#pragma once
// The parallel lists of plain values that the file keeps for a list wrapper: entry i of the
// wrapper is position i of every list.

#include "Scripts/DataPersistance/Json/Codecs.h"

#include <span>

namespace profilejson {

// Fills a wrapper's lists, named by `keys`, and gives them as one object in that order.
class ColumnWriter {
public:
    explicit ColumnWriter(std::span<const char* const> keys)
        : m_keys(keys), m_lists(keys.size(), Out::array())
    {
    }

    template <typename T> void add(std::size_t list, const T& value)
    {
        m_lists[list].push_back(write(value));
    }

    Out finish()
    {
        Out json = Out::object();
        for (std::size_t i = 0; i < m_keys.size(); ++i)
            json.emplace(m_keys[i], std::move(m_lists[i]));
        return json;
    }

private:
    std::span<const char* const> m_keys;
    std::vector<Out> m_lists;
};

// Reads the lists of a wrapper's object; a list the object lacks is empty.
class ColumnReader {
public:
    ColumnReader(const In& json, ReadContext& context, std::span<const char* const> keys)
        : m_json(object(json, context)), m_context(context), m_keys(keys)
    {
    }

    template <typename T> std::vector<T> get(std::size_t list) const
    {
        std::vector<T> values;
        const auto it = m_json.find(m_keys[list]);
        if (it == m_json.end())
            return values;
        ReadContext::Key key(m_context, m_keys[list]);
        if (!it->is_array())
            m_context.fail("is not a list");
        values.reserve(it->size());
        for (const In& item : *it) {
            T value{};
            read(item, m_context, value);
            values.push_back(std::move(value));
        }
        return values;
    }

private:
    const In& m_json;
    ReadContext& m_context;
    std::span<const char* const> m_keys;
};

// Position i of a list that may be shorter than the one that counts the entries: what it lacks
// reads as empty.
template <typename T> T cell(const std::vector<T>& values, std::size_t i)
{
    return i < values.size() ? values[i] : T{};
}

} // namespace profilejson
