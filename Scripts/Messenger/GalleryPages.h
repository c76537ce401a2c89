#pragma once
// Which page of the picture viewer a kept message picture takes in a chat: the message that
// shows it, when that message is already on show, names the page.

#include "Scripts/Classes/ChatHistory.h"

#include <QString>

#include <optional>

namespace GalleryPages {

struct Lookup {
    std::optional<QString> label; // "m" for the picture of message m, "m_k" for part k of its bundle
    QString outcome;              // what the lookup found, for the log
};

// `cursor` is the index of the last message on show.
Lookup find(const ChatHistory& history, int cursor, const QString& key);

} // namespace GalleryPages
