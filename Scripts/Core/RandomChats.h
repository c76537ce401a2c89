#pragma once
// Makes random conversations and chats from the preset texts and the name tables, for the
// operator menu's random chats, the incoming caller's chat and the test fixture.

#include "Scripts/Core/PresetTexts.h"
#include "Scripts/DataPersistance/SerializeableTypes/SerializableLists.h"

#include <vector>

class NameList;
class RandomDraw;

class RandomChats {
public:
    RandomChats(const PresetTexts& texts, const NameList& names);

    // A new chat with the name and picture of `history` and a random conversation of 1 to 15
    // messages; the store is not touched.
    ChatHistoryPtr MakeRandomMessageList(const ChatHistory& history) const;
    // Appends a chat of that name with a random conversation and gives it; a name already in
    // `chats` appends nothing and gives none, since the profile file would merge the two.
    ChatHistoryPtr CreateRandomMessages(SerializableChatHistory& chats, const QString& name) const;
    // Appends `amount` chats of `MessagesInChat` messages each, under names not yet in `chats`.
    void MakeRandomChatLists(SerializableChatHistory& chats, int amount) const;

    int MessagesInChat = 10;
    std::vector<int> msgStyle{1, 2, 3, 4}; // greeting, statement, question, reaction

private:
    // Every message follows from the one before: a question is answered, a text never repeats.
    std::vector<ChatMessage> conversation() const;
    QString text(RandomDraw& draw, int style) const;
    QString freeName(RandomDraw& draw, const SerializableChatHistory& chats) const;

    const PresetTexts& m_texts;
    const NameList& m_names;
};

// Whether a chat of that name is in the list.
bool hasChat(const SerializableChatHistory& chats, const QString& name);
