// The list of contacts with chats of their own. `names` holds first one name per contact, then
// one chat name per message of every chat; each chat names its contact's position in
// `allindex`, and its messages are those tagged with its name.

#include "Scripts/DataPersistance/Json/Columns.h"
#include "Scripts/DataPersistance/Json/MessageGroups.h"

namespace profilejson {
namespace {
// The values index mainContactKeys, so both keep the same order. Numbers to SmallPaths grow per
// contact, AllNames, AllIndex and AutoTypes to PpOrientations per chat, and Messages to Curves per
// message; Names grows per contact and per message.
enum {
    Names,
    Numbers,
    Ind,
    HasPictures,
    BigPaths,
    SmallPaths,
    AllNames,
    AllIndex,
    Messages,
    Times,
    States,
    Styles,
    Curves,
    AutoTypes,
    StartingMsgs,
    ProfilePicturePaths,
    PpOrientations
};
constexpr const char* mainContactKeys[] = {
    "names",         "numbers",    "ind",          "hasPictures",
    "bigPaths",      "smallPaths", "allNames",     "allindex",
    "messages",      "times",      "states",       "styles",
    "curves",        "autoTypes",  "startingMsgs", "profilePicturePaths",
    "ppOrientations"};
} // namespace

Out write(const SerializableMainContactList& list)
{
    // The contacts that exist are gathered first, so that a position here equals the position in
    // the file. For the items A, null, B, contact B is at 1 in both. The plain pointers stay valid
    // because `list` keeps its contacts during the call.
    std::vector<const MainContact*> contacts;
    for (const MainContactPtr& contact : list.items)
        if (contact)
            contacts.push_back(contact.get());

    ColumnWriter out(mainContactKeys);
    // This loop must finish before the chats are written: the reader expects the contact names as
    // one block at the front of `names`. Mixing the two loops would put message tags among them.
    for (const MainContact* contact : contacts) {
        out.add(Names, contact->name);
        out.add(Numbers, contact->number);
        out.add(Ind, contact->index);
        out.add(HasPictures, contact->hasPicture);
        out.add(BigPaths, contact->bigProfilePicturePath);
        out.add(SmallPaths, contact->smallProfilePicturePath);
    }
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        const ChatHistoryPtr& chat = contacts[i]->chatHistory;
        if (!chat)
            continue;
        out.add(AllNames, chat->ContactName);
        // Stores the position in `contacts`, not the contact's own index member, because the
        // reader uses it to look up the item.
        out.add(AllIndex, int(i));
        out.add(AutoTypes, chat->autoType);
        out.add(StartingMsgs, chat->startingMsg);
        out.add(ProfilePicturePaths, chat->profilePicturePath);
        out.add(PpOrientations, chat->ppOrientation);
        // Only five members of a message are written, besides its tag; pictures, message times and
        // time colours have no list in this format.
        for (const ChatMessage& m : chat->history) {
            out.add(Names, chat->ContactName);
            out.add(Messages, m.message);
            out.add(Times, m.time);
            out.add(States, m.state);
            out.add(Styles, m.style);
            out.add(Curves, m.curve);
        }
    }
    return out.finish();
}

// Works in two passes: it builds all contacts from the contact lists, then hangs each chat on the
// contact that `allindex` names. The chats need the finished contacts, since they are placed by
// position.
void read(const In& json, ReadContext& context, SerializableMainContactList& list)
{
    const ColumnReader in(json, context, mainContactKeys);
    const auto names = in.get<QString>(Names);
    const auto numbers = in.get<QString>(Numbers);
    const auto ind = in.get<int>(Ind);
    const auto hasPictures = in.get<bool>(HasPictures);
    const auto bigPaths = in.get<QString>(BigPaths);
    const auto smallPaths = in.get<QString>(SmallPaths);
    const auto allNames = in.get<QString>(AllNames);
    const auto allIndex = in.get<int>(AllIndex);
    const auto messages = in.get<QString>(Messages);
    const auto times = in.get<int>(Times);
    const auto states = in.get<QString>(States);
    const auto styles = in.get<QString>(Styles);
    const auto curves = in.get<int>(Curves);
    const auto autoTypes = in.get<bool>(AutoTypes);
    const auto startingMsgs = in.get<int>(StartingMsgs);
    const auto avatars = in.get<QString>(ProfilePicturePaths);
    const auto avatarOrientations = in.get<QString>(PpOrientations);

    list.items.clear();
    // The length of `ind` gives the number of contacts and so also the length of the name block. A
    // contact that no chat refers to keeps its null chat.
    for (std::size_t i = 0; i < ind.size(); ++i)
        list.items.push_back(std::make_shared<MainContact>(
            MainContact{ind[i], cell(names, i), cell(numbers, i), cell(hasPictures, i), cell(bigPaths, i),
                        cell(smallPaths, i), nullptr}));

    // The count of contacts is passed because the message tags start after the contact names. With
    // two contacts, names[2] is the tag of messages[0].
    const MessageGroups groups(names, context, ind.size());
    for (std::size_t j = 0; j < allNames.size(); ++j) {
        // A chat beyond the end of `allindex` gets 0 here, which is the first contact.
        const int owner = cell(allIndex, j);
        if (owner < 0 || std::size_t(owner) >= list.items.size())
            continue; // a chat of no contact in the list
        auto chat = std::make_shared<ChatHistory>();
        chat->ContactName = allNames[j];
        for (const std::size_t m : groups.of(allNames[j])) {
            // The four empty values stand for the members that this format does not store.
            chat->history.push_back({cell(messages, m),
                                     cell(times, m),
                                     cell(states, m),
                                     cell(styles, m),
                                     cell(curves, m),
                                     {},
                                     {},
                                     {},
                                     {}});
            ++context.messageVisits;
        }
        chat->autoType = cell(autoTypes, j);
        chat->startingMsg = cell(startingMsgs, j);
        chat->profilePicturePath = cell(avatars, j);
        chat->ppOrientation = cell(avatarOrientations, j);
        // When two chats name the same contact, the later one replaces the earlier.
        list.items[std::size_t(owner)]->chatHistory = std::move(chat);
    }
}

} // namespace profilejson
