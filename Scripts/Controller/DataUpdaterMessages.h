#pragma once
// Rewrites the picture names of one picture or bundle message by a given renaming, and logs
// what became of each old name it refers to.

#include "Scripts/Classes/ChatMessage.h"

#include <functional>
#include <optional>

namespace pictureMessages {
// The new name of an old one, its file in place, or "" when the name stays; none when the
// work must stop. It adds to `log` what it did.
using Rename = std::function<std::optional<QString>(const QString& oldName, QString& log, bool bundle)>;

enum class Outcome { unchanged, changed, stopped };

Outcome convertPicture(ChatMessage& message, const Rename& rename);
// `index` is the message's place in its chat, for the log.
Outcome convertBundle(ChatMessage& message, int index, const Rename& rename);
} // namespace pictureMessages
