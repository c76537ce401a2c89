#pragma once
// What the chat popups ask of the chat editor they belong to: the chat it shows, its rows drawn
// anew, a message taken out, and a chat opened in it.

#include "Scripts/Classes/ChatHistory.h"

class ChatEditing {
public:
    virtual ~ChatEditing() = default;
    virtual ChatHistoryPtr actEditHistory() const = 0;
    virtual void UpdateMsgPanels() = 0;
    virtual void DeleteMsg(int index) = 0;
    virtual void open(ChatHistoryPtr chat) = 0;
};
