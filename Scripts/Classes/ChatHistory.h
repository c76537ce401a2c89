#pragma once
// One chat: its contact's name, which is its key everywhere, and its messages in display order.

#include "Scripts/Classes/ChatMessage.h"

#include <QString>

#include <memory>
#include <vector>

struct ChatHistory {
    int index = 0;
    QString ContactName;
    std::vector<ChatMessage> history;
    bool autoType = false;
    int startingMsg = 0;
    QString profilePicturePath;
    QString ppOrientation;
    bool isEmpty = false;

    bool operator==(const ChatHistory&) const = default;
};

using ChatHistoryPtr = std::shared_ptr<ChatHistory>;
