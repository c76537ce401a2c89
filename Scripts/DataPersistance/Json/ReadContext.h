#pragma once
// What a profile read carries along: the path of keys to the value being read, so that a fault
// names where it is, and a count of the work spent tying messages to their chats.

#include <QtGlobal>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace profilejson {

struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class ReadContext {
public:
    // Names the value read while it lives.
    class Key {
    public:
        Key(ReadContext& context, std::string_view key) : m_context(context)
        {
            m_context.m_path.push_back(key);
        }
        ~Key() { m_context.m_path.pop_back(); }
        Key(const Key&) = delete;
        Key& operator=(const Key&) = delete;

    private:
        ReadContext& m_context;
    };

    // Throws a ReadError: the path of the value, then `what`.
    [[noreturn]] void fail(std::string_view what) const;

    // Message positions visited while the chats were put together.
    qsizetype messageVisits = 0;

private:
    std::vector<std::string_view> m_path;
};

} // namespace profilejson
