#pragma once
// A contact with its pictures and a chat of its own: the incoming caller's record.

#include "Scripts/Classes/ChatHistory.h"

#include <QString>

#include <memory>

struct MainContact {
    int index = 0;
    QString name;
    QString number;
    bool hasPicture = false;
    QString bigProfilePicturePath;
    QString smallProfilePicturePath;
    ChatHistoryPtr chatHistory; // may be empty

    bool operator==(const MainContact& other) const
    {
        const bool sameChat = chatHistory && other.chatHistory ? *chatHistory == *other.chatHistory
                                                               : !chatHistory && !other.chatHistory;
        return index == other.index && name == other.name && number == other.number &&
               hasPicture == other.hasPicture && bigProfilePicturePath == other.bigProfilePicturePath &&
               smallProfilePicturePath == other.smallProfilePicturePath && sameChat;
    }
};

using MainContactPtr = std::shared_ptr<MainContact>;
