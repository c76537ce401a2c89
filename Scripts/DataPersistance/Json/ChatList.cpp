// The chat list: one entry per chat in the chat lists, one per message of every chat in the
// message lists, each message tagged with its chat's name.

#include "Scripts/DataPersistance/Json/Columns.h"
#include "Scripts/DataPersistance/Json/MessageGroups.h"

namespace profilejson {
namespace {
// Each value is the position of its key in chatKeys, so both must change together: Messages is 3
// and chatKeys[3] is "messages". Entries of the two kinds are mixed here; Names to TimeColors,
// without AllNames and AllIndex, grow per message and the rest per chat.
enum {
    AllNames,
    AllIndex,
    Names,
    Messages,
    Times,
    States,
    Styles,
    Curves,
    MsgPictures,
    MsgPictureOrientations,
    MsgTimes,
    TimeColors,
    AutoTypes,
    StartingMsgs,
    ProfilePicturePaths,
    PpOrientations,
    IsEmptys
};
// These strings are the keys in saved files. A renamed one would not raise an error on older
// files: the reader takes a key it cannot find as an empty list.
constexpr const char* chatKeys[] = {
    "allNames",       "allindex",   "names",     "messages",     "times",
    "states",         "styles",     "curves",    "msgPictures",  "msgPictureOrientations",
    "msgTimes",       "timeColors", "autoTypes", "startingMsgs", "profilePicturePaths",
    "ppOrientations", "isEmptys"};
} // namespace

Out write(const SerializableChatHistory& list)
{
    ColumnWriter out(chatKeys);
    int position = 0;
    for (const ChatHistoryPtr& chat : list.items) {
        if (!chat)
            continue;
        out.add(AllNames, chat->ContactName);
        // Advances only for chats that are written, so the positions have no gaps: for the items
        // A, null, B the list holds 0 and 1.
        out.add(AllIndex, position++);
        out.add(AutoTypes, chat->autoType);
        out.add(StartingMsgs, chat->startingMsg);
        out.add(ProfilePicturePaths, chat->profilePicturePath);
        out.add(PpOrientations, chat->ppOrientation);
        out.add(IsEmptys, chat->isEmpty);
        // A chat without messages adds nothing to these lists but still has its entry in the chat
        // lists, so it is not lost on reading.
        for (const ChatMessage& m : chat->history) {
            out.add(Names, chat->ContactName);
            out.add(Messages, m.message);
            out.add(Times, m.time);
            out.add(States, m.state);
            out.add(Styles, m.style);
            out.add(Curves, m.curve);
            out.add(MsgPictures, m.msgPicture);
            out.add(MsgPictureOrientations, m.msgPictureOrientation);
            out.add(MsgTimes, m.msgTime);
            out.add(TimeColors, m.timeColor);
        }
    }
    return out.finish();
}

// Takes every list before touching `list`, so a value of the wrong kind throws while the old items
// are still in place. The length of `allNames` decides how many chats there are.
void read(const In& json, ReadContext& context, SerializableChatHistory& list)
{
    const ColumnReader in(json, context, chatKeys);
    const auto allNames = in.get<QString>(AllNames);
    const auto names = in.get<QString>(Names);
    const auto messages = in.get<QString>(Messages);
    const auto times = in.get<int>(Times);
    const auto states = in.get<QString>(States);
    const auto styles = in.get<QString>(Styles);
    const auto curves = in.get<int>(Curves);
    const auto pictures = in.get<QString>(MsgPictures);
    const auto orientations = in.get<QString>(MsgPictureOrientations);
    const auto msgTimes = in.get<QString>(MsgTimes);
    const auto timeColors = in.get<QString>(TimeColors);
    const auto autoTypes = in.get<bool>(AutoTypes);
    const auto startingMsgs = in.get<int>(StartingMsgs);
    const auto avatars = in.get<QString>(ProfilePicturePaths);
    const auto avatarOrientations = in.get<QString>(PpOrientations);
    const auto isEmptys = in.get<bool>(IsEmptys);
    in.get<int>(AllIndex); // positions only; checked for its kind, not kept

    // Messages are joined to chats by name, not by position. With `names` holding A, B, A, chat A
    // takes the messages at 0 and 2 and chat B the one at 1.
    const MessageGroups groups(names, context);
    list.items.clear();
    list.items.reserve(allNames.size());
    for (std::size_t i = 0; i < allNames.size(); ++i) {
        auto chat = std::make_shared<ChatHistory>();
        chat->ContactName = allNames[i];
        for (const std::size_t p : groups.of(allNames[i])) {
            // The values are matched to the members of ChatMessage by order alone, so this list
            // must follow the order of its declaration.
            chat->history.push_back({cell(messages, p), cell(times, p), cell(states, p), cell(styles, p),
                                     cell(curves, p), cell(pictures, p), cell(orientations, p),
                                     cell(msgTimes, p), cell(timeColors, p)});
            ++context.messageVisits;
        }
        // From here the index is the chat's position i, not a message position p.
        chat->autoType = cell(autoTypes, i);
        chat->startingMsg = cell(startingMsgs, i);
        chat->profilePicturePath = cell(avatars, i);
        chat->ppOrientation = cell(avatarOrientations, i);
        chat->isEmpty = cell(isEmptys, i);
        list.items.push_back(std::move(chat));
    }
    // Rebuilt from the file together with the items, so name i belongs to item i. Writing does not
    // use it and takes each name from the chat itself.
    list.allNames = QStringList(allNames.begin(), allNames.end());
}

} // namespace profilejson
