#pragma once
// The chat store of the loaded profile: its chats, shared with the profile record, the
// dictionaries from a chat's name to its profile picture, and the random chats made from the
// preset texts.

#include "Scripts/Core/PresetTexts.h"
#include "Scripts/Core/RandomChats.h"
#include "Scripts/DataPersistance/IDataPersistance.h"

#include <memory>

class NameList;

class PreMessages : public IDataPersistance {
public:
    PreMessages(const NameList& names, const QString& siteUrl);

    void LoadData(const GameDataPtr& data) override;
    void SaveData(GameData& data) override;

    // Rebuilds both dictionaries from the chats that have a picture; for two chats of one name,
    // the first one's picture counts.
    void LoadChatContactPictures();

    ChatHistoryPtr MakeRandomMessageList(const ChatHistory& history) const
    {
        return m_random.MakeRandomMessageList(history);
    }
    ChatHistoryPtr CreateRandomMessages(const QString& name)
    {
        return m_random.CreateRandomMessages(*ChatList, name);
    }
    void MakeRandomChatLists(int amount) { m_random.MakeRandomChatLists(*ChatList, amount); }

    std::shared_ptr<SerializableChatHistory> ChatList = std::make_shared<SerializableChatHistory>();
    // The picture caches hold these very objects and keep them in the profile.
    std::shared_ptr<SerializablePictureDictionary> ChatProfilePictureList =
        std::make_shared<SerializablePictureDictionary>();
    std::shared_ptr<SerializablePictureDictionary> ChatProfileOrientationList =
        std::make_shared<SerializablePictureDictionary>();
    const PresetTexts texts;

private:
    RandomChats m_random;
};
