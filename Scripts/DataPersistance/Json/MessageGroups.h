#pragma once
// The message positions of a chat list grouped by the name of their chat, so that each chat
// finds its messages at once instead of by a scan of every message.

#include "Scripts/DataPersistance/Json/ReadContext.h"

#include <QHash>
#include <QString>

#include <vector>

namespace profilejson {

class MessageGroups {
public:
    // `tags[first + m]` is the chat name of message m.
    MessageGroups(const std::vector<QString>& tags, ReadContext& context, std::size_t first = 0)
    {
        for (std::size_t p = first; p < tags.size(); ++p)
            m_groups[tags[p]].push_back(p - first);
        context.messageVisits += qsizetype(tags.size() - std::min(first, tags.size()));
    }

    // The messages of the chat `name`, in ascending order.
    const std::vector<std::size_t>& of(const QString& name) const
    {
        static const std::vector<std::size_t> none;
        const auto it = m_groups.constFind(name);
        return it == m_groups.cend() ? none : *it;
    }

private:
    QHash<QString, std::vector<std::size_t>> m_groups;
};

} // namespace profilejson
