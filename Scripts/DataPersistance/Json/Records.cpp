// The records that the file holds as objects of their own: the incoming caller's contact, its
// chat and the chat's messages.

#include "Scripts/DataPersistance/Json/Field.h"

namespace profilejson {
namespace {
// clang-format off
#define KEY(Record, name) field<Record>(#name, [](auto& r) -> auto& { return r.name; })
// clang-format on

constexpr Field<ChatMessage> messageFields[] = {
    KEY(ChatMessage, message),
    KEY(ChatMessage, time),
    KEY(ChatMessage, state),
    KEY(ChatMessage, style),
    KEY(ChatMessage, curve),
    KEY(ChatMessage, msgPicture),
    KEY(ChatMessage, msgPictureOrientation),
    KEY(ChatMessage, msgTime),
    KEY(ChatMessage, timeColor),
};

// The history entry is a list of messages, which goes through the vector overloads below and from
// there through messageFields.
constexpr Field<ChatHistory> chatFields[] = {
    KEY(ChatHistory, index),         KEY(ChatHistory, ContactName), KEY(ChatHistory, history),
    KEY(ChatHistory, autoType),      KEY(ChatHistory, startingMsg), KEY(ChatHistory, profilePicturePath),
    KEY(ChatHistory, ppOrientation), KEY(ChatHistory, isEmpty),
};

// The chatHistory entry holds a shared pointer, so it can still be null after reading; read for
// MainContact deals with that.
constexpr Field<MainContact> mainContactFields[] = {
    KEY(MainContact, index),
    KEY(MainContact, name),
    KEY(MainContact, number),
    KEY(MainContact, hasPicture),
    KEY(MainContact, bigProfilePicturePath),
    KEY(MainContact, smallProfilePicturePath),
    KEY(MainContact, chatHistory),
};

#undef KEY
} // namespace

Out write(const ChatMessage& value)
{
    return writeFields<ChatMessage>(messageFields, value);
}

void read(const In& json, ReadContext& context, ChatMessage& value)
{
    readFields<ChatMessage>(messageFields, json, context, value);
}

Out write(const std::vector<ChatMessage>& value)
{
    // Starting from an array writes a chat without messages as [], which the reader accepts; a
    // default value would be null, which it refuses.
    Out list = Out::array();
    for (const ChatMessage& message : value)
        list.push_back(write(message));
    return list;
}

void read(const In& json, ReadContext& context, std::vector<ChatMessage>& value)
{
    // The kind is checked before the clear, so a value that is not a list leaves the old messages
    // in place.
    if (!json.is_array())
        context.fail("is not a list");
    value.clear();
    value.reserve(json.size());
    // Each message is added first and then filled in place, so a fault in the third leaves three
    // in the list, the last perhaps half read. The loop adds no Key, so the path in the error has
    // no message number.
    for (const In& item : json)
        read(item, context, value.emplace_back());
}

Out write(const ChatHistory& value)
{
    return writeFields<ChatHistory>(chatFields, value);
}

void read(const In& json, ReadContext& context, ChatHistory& value)
{
    readFields<ChatHistory>(chatFields, json, context, value);
}

Out write(const MainContact& value)
{
    return writeFields<MainContact>(mainContactFields, value);
}

void read(const In& json, ReadContext& context, MainContact& value)
{
    // The fields come first, so a chat from the file is kept and just a pointer that is still null
    // gets an empty chat.
    readFields<MainContact>(mainContactFields, json, context, value);
    // A record is never read back missing, even from a file that leaves its chat out.
    if (!value.chatHistory)
        value.chatHistory = std::make_shared<ChatHistory>();
}

} // namespace profilejson
