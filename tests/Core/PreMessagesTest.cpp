// The chat store: its chats are the loaded profile's own list, and the picture dictionaries
// follow the chats when they are rebuilt.

#include "Scripts/Core/PreMessages.h"
#include "Scripts/Core/NameList.h"

#include <gtest/gtest.h>

namespace {
// Sets just the three fields the picture dictionaries depend on, so the history and the other
// members stay at their defaults.
ChatHistoryPtr chat(const QString& name, const QString& picture = {}, const QString& orientation = {})
{
    auto chat = std::make_shared<ChatHistory>();
    chat->ContactName = name;
    chat->profilePicturePath = picture;
    chat->ppOrientation = orientation;
    return chat;
}
} // namespace

TEST(PreMessages, SharesTheChatsWithTheLoadedProfile)
{
    NameList names;
    // The random chats made below draw their names from these lists, so they are filled first.
    names.MakeList();
    PreMessages store(names, QStringLiteral("https://kestrune.example"));
    EXPECT_EQ(store.texts.MessageList[0], QStringLiteral("Check das mal aus: https://kestrune.example"));
    auto data = GameData::make({});
    data->chats.ChatList->items = {chat(QStringLiteral("Anna"))};
    store.LoadData(data);
    store.MakeRandomChatLists(2);
    store.CreateRandomMessages(QStringLiteral("TestChatContact"));
    // One chat put in by hand, two random ones and one created by name give 1 + 2 + 1 = 4, counted
    // through the profile's own list.
    EXPECT_EQ(data->chats.ChatList->items.size(), 4u);

    auto next = GameData::make({});
    store.LoadData(next);
    // Loading another profile moves the store to that profile's list and leaves the four chats
    // where they were.
    EXPECT_TRUE(store.ChatList->items.empty());
    store.ChatList->items.push_back(chat(QStringLiteral("Ben")));
    auto saved = GameData::make({});
    store.SaveData(*saved);
    // Compares the pointers: saving hands over the list itself, not a copy with equal content.
    EXPECT_EQ(saved->chats.ChatList, next->chats.ChatList);
    EXPECT_EQ(data->chats.ChatList->items.size(), 4u);
}

TEST(PreMessages, PictureDictionariesFollowTheChatsWhenRebuilt)
{
    NameList names;
    PreMessages store(names, {});
    store.ChatList->items = {chat(QStringLiteral("Anna"), QStringLiteral("/p/Anna"), QStringLiteral("LEFT")),
                             chat(QStringLiteral("Ben")),
                             chat(QStringLiteral("Anna"), QStringLiteral("/p/Anna2"), QStringLiteral("UP"))};
    // An entry without a chat, which the rebuild has to drop.
    store.ChatProfilePictureList->set(QStringLiteral("Alt"), QStringLiteral("/p/Alt"));
    store.LoadChatContactPictures();
    // Of the two chats named Anna the first one wins, and Ben gets no key because he has no
    // picture.
    EXPECT_EQ(store.ChatProfilePictureList->keys(), QStringList{QStringLiteral("Anna")});
    EXPECT_EQ(store.ChatProfilePictureList->value(QStringLiteral("Anna")), QStringLiteral("/p/Anna"));
    EXPECT_EQ(store.ChatProfileOrientationList->value(QStringLiteral("Anna")), QStringLiteral("LEFT"));
    EXPECT_FALSE(store.ChatProfileOrientationList->contains(QStringLiteral("Ben")));

    store.ChatList->items.clear();
    // Removing chats does not touch the dictionaries until they are rebuilt.
    EXPECT_TRUE(store.ChatProfilePictureList->contains(QStringLiteral("Anna")));
    store.LoadChatContactPictures();
    EXPECT_EQ(store.ChatProfilePictureList->size(), 0);
    EXPECT_EQ(store.ChatProfileOrientationList->size(), 0);
}
