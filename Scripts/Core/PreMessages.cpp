/*
 * Hands the chat list to and from the profile record by sharing its pointer, and rebuilds the
 * picture dictionaries in place.
 */
#include "Scripts/Core/PreMessages.h"

// texts is declared before m_random, so it is built by the time m_random takes it.
PreMessages::PreMessages(const NameList& names, const QString& siteUrl)
    : texts(PresetTexts::make(siteUrl)), m_random(texts, names)
{
}

void PreMessages::LoadData(const GameDataPtr& data)
{
    ChatList = data->chats.ChatList;
}

void PreMessages::SaveData(GameData& data)
{
    data.chats.ChatList = ChatList;
}

void PreMessages::LoadChatContactPictures()
{
    // Emptied rather than replaced, because Pictures holds the same objects.
    ChatProfilePictureList->clear();
    ChatProfileOrientationList->clear();
    for (const ChatHistoryPtr& chat : ChatList->items) {
        if (chat->profilePicturePath.isEmpty() || ChatProfilePictureList->contains(chat->ContactName))
            continue;
        ChatProfilePictureList->set(chat->ContactName, chat->profilePicturePath);
        ChatProfileOrientationList->set(chat->ContactName, chat->ppOrientation);
    }
}
