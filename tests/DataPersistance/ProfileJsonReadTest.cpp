// Reading a profile's text: what it takes from the file, what it keeps from the defaults, and
// which texts are no profile at all.

#include "Scripts/DataPersistance/ProfileJson.h"
#include "tests/DataPersistance/ProfileSamples.h"

#include <gtest/gtest.h>

namespace {
// Keys absent from the text fall back to samples::defaults(), which is why a test can expect
// lsPassword "5860" without writing it.
ProfileJson::ReadResult readText(std::string_view text)
{
    return ProfileJson::read(text, samples::defaults());
}

ProfileJson::ReadResult roundTrip(const GameData& data)
{
    // The bytes need a named local: the view passed on merely points into them, so they must live
    // until the read has returned.
    const QByteArray text = ProfileJson::write(data);
    return readText(std::string_view(text.constData(), std::size_t(text.size())));
}
} // namespace

TEST(ProfileJsonRead, DefaultsComeBackWithAnEmptyCallerRecord)
{
    const GameDataPtr defaults = GameData::make(samples::defaults());
    const auto read = roundTrip(*defaults);
    ASSERT_TRUE(read.data) << qPrintable(read.error);
    // Comparing the rewritten texts covers what the writer puts out in one step; a field it leaves
    // out would go unnoticed here.
    EXPECT_EQ(ProfileJson::write(*read.data), ProfileJson::write(*defaults));
    const MainContactPtr& caller = read.data->main.ICMainContact;
    // ASSERT rather than EXPECT, because the next line dereferences both pointers. The default
    // caller has an empty history, not a null one.
    ASSERT_TRUE(caller && caller->chatHistory);
    EXPECT_EQ(*caller->chatHistory, ChatHistory());
    EXPECT_TRUE(read.data->chats.ChatList->items.empty());
}

TEST(ProfileJsonRead, AFilledProfileComesBackWhole)
{
    const GameDataPtr sample = samples::filledProfile();
    const auto read = roundTrip(*sample);
    ASSERT_TRUE(read.data) << qPrintable(read.error);
    const GameData& data = *read.data;
    // Equal texts do not prove equal records, so the checks below look at the fields in memory as
    // well.
    EXPECT_EQ(ProfileJson::write(data), ProfileJson::write(*sample));

    const auto& chats = data.chats.ChatList->items;
    ASSERT_EQ(chats.size(), 2u);
    EXPECT_EQ(*chats[0], *sample->chats.ChatList->items[0]); // message times and colours included
    EXPECT_TRUE(chats[1]->history.empty());
    EXPECT_TRUE(chats[1]->isEmpty);
    // ContainsName does not follow a direct assignment to items, so the reader itself has to make
    // the names findable.
    EXPECT_TRUE(data.chats.ChatList->ContainsName(QStringLiteral("Leer")));

    // A call keeps its index but never its picture.
    ASSERT_EQ(data.calls.LastCallList->items.size(), 1u);
    EXPECT_EQ(data.calls.LastCallList->items[0]->index, 4);
    // The sample's call holds "picture". The texts above can still match because the writer leaves
    // that field out.
    EXPECT_TRUE(data.calls.LastCallList->items[0]->profilePicture.isEmpty());

    EXPECT_EQ(*data.main.ICMainContact, *sample->main.ICMainContact);
    ASSERT_EQ(data.main.MainContacts->items.size(), 2u);
    EXPECT_EQ(*data.main.MainContacts->items[0], *sample->main.MainContacts->items[0]);
    // Emil was built without a history. He must come back with a null pointer, not with an empty
    // history.
    EXPECT_FALSE(data.main.MainContacts->items[1]->chatHistory);
    EXPECT_EQ(*data.pictures.ProfilePicturePathList, *sample->pictures.ProfilePicturePathList);
    EXPECT_EQ(data.main.customColors->items, sample->main.customColors->items);
    EXPECT_EQ(data.background.bgObjectRotation, sample->background.bgObjectRotation);
}

// The text keeps the messages of all chats in one flat list, each beside its chat's name, so chats
// that share a name cannot be told apart on reading. Here the rows are Max/hi and Max/yo, and both
// chats called "Max" receive both rows in that order.
TEST(ProfileJsonRead, TwoChatsOfOneNameBothHoldAllItsMessages)
{
    GameDataPtr data = GameData::make(samples::defaults());
    const ChatMessage hi{
        QStringLiteral("hi"), 0, QStringLiteral("in"), QStringLiteral("text"), 0, {}, {}, {}, {}};
    const ChatMessage yo{
        QStringLiteral("yo"), 0, QStringLiteral("out"), QStringLiteral("text"), 0, {}, {}, {}, {}};
    data->chats.ChatList->items = {samples::chat(QStringLiteral("Max"), {hi}),
                                   samples::chat(QStringLiteral("max"), {}),
                                   samples::chat(QStringLiteral("Max"), {yo})};
    const auto read = roundTrip(*data);
    ASSERT_TRUE(read.data) << qPrintable(read.error);
    const auto& chats = read.data->chats.ChatList->items;
    ASSERT_EQ(chats.size(), 3u);
    EXPECT_EQ(chats[0]->history, (std::vector<ChatMessage>{hi, yo}));
    EXPECT_TRUE(chats[1]->history.empty()); // names differ in case only: another chat
    EXPECT_EQ(chats[2]->history, (std::vector<ChatMessage>{hi, yo}));
}

TEST(ProfileJsonRead, MissingKeysKeepTheirDefaultsAndUnknownOnesAreIgnored)
{
    // Three cases in one text: a known key, an unknown key whose nested value has to be skipped
    // whole, and a wrapper that brings one of its lists and lacks the others.
    const auto read = readText(R"({"wlanValue": 2, "future": {"deep": [[1]]}, "PhoneBook": {"ind": [5]}})");
    ASSERT_TRUE(read.data) << qPrintable(read.error);
    EXPECT_EQ(read.data->main.wlanValue, 2);
    EXPECT_EQ(read.data->main.lsPassword, QStringLiteral("5860"));
    EXPECT_EQ(read.data->statusBar.spacerWidthL, 36);
    EXPECT_EQ(read.data->main.outgoingAnswerWait, 2.0);
    ASSERT_EQ(read.data->contacts.PhoneBook->items.size(), 1u);
    // The index list alone is enough to make a contact: 5 comes from the text, the other fields
    // are empty.
    EXPECT_EQ(*read.data->contacts.PhoneBook->items[0], (Contact{5, {}, {}, false}));
}

// Entries are stored as parallel lists, one per field, and row i is built from element i of each.
// A list that ends early must neither drop the row nor shift its neighbours.
TEST(ProfileJsonRead, ShortParallelListsArePaddedWithEmptyValues)
{
    const auto read = readText(R"({
        "LastCallList": {"ind": [1, 2], "names": ["Ben"], "daysAgos": [3]},
        "customColors": {"color_a": [1.0, 0.5], "color_r": [0.2]},
        "orientationList": {"keys": ["Anna", "Ben"], "values": ["UP"]},
        "chatList": {"allNames": ["Anna", "Ben"], "autoTypes": [true],
                     "names": ["Ben", "Anna"], "messages": ["only one"]}})");
    ASSERT_TRUE(read.data) << qPrintable(read.error);
    const auto& calls = read.data->calls.LastCallList->items;
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(*calls[1], (Call{2, {}, {}, {}, 0, {}}));
    // color_a has two entries and color_r one, so there are two colours. The second takes 0.5 from
    // color_a and 0 for the red value that is not there.
    EXPECT_EQ(read.data->main.customColors->items,
              (std::vector<ColorValue>{{0.2, 0, 0, 1.0}, {0, 0, 0, 0.5}}));
    // The fallback "x" would come back if "Ben" were unknown. An empty result shows that the key
    // was kept with an empty value.
    EXPECT_EQ(
        read.data->pictures.ProfilepictureOrientationList->value(QStringLiteral("Ben"), QStringLiteral("x")),
        QString());
    // Chats follow allNames (Anna, Ben), messages follow names (Ben, Anna). Row 0 gives "only one"
    // to Ben, who is chats[1]; row 1 has no message text, so Anna gets one message with empty
    // text.
    const auto& chats = read.data->chats.ChatList->items;
    ASSERT_EQ(chats.size(), 2u);
    EXPECT_FALSE(chats[1]->autoType);
    ASSERT_EQ(chats[0]->history.size(), 1u);
    EXPECT_EQ(chats[0]->history[0].message, QString());
    ASSERT_EQ(chats[1]->history.size(), 1u);
    EXPECT_EQ(chats[1]->history[0].message, QStringLiteral("only one"));
}

// A fault anywhere rejects the whole text: no half-filled record comes back, even when valid keys
// precede the fault, as in the truncated case.
TEST(ProfileJsonRead, TextThatIsNoProfileGivesNoRecord)
{
    // Far deeper than any real profile; the reader has to give up with an error instead of
    // following each level down.
    const std::string nested(100000, '[');
    const struct {
        const char* what;
        std::string text;
    } faults[] = {
        {"truncated", R"({"time": "10:15", "wlanValue": 4, "PhoneBook": {"names": ["An)"},
        {"empty", ""},
        {"not an object", "[1, 2]"},
        {"trailing text", R"({"time": "10:15"} {})"},
        {"text for a number", R"({"wlanValue": "4"})"},
        {"fraction for a whole number", R"({"lastUpdated": 1.5})"},
        {"number for a switch", R"({"timeToggle": 1})"},
        {"whole number out of range", R"({"framerate": 4294967296})"},
        {"list for a wrapper", R"({"PhoneBook": []})"},
        {"number in a list of texts", R"({"chatList": {"names": ["a", 5]}})"},
        {"null for the caller", R"({"ICMainContact": null})"},
        {"text for a message time", R"({"ICMainContact": {"chatHistory": {"history": [{"time": "x"}]}}})"},
        {"a picture key twice", R"({"picturePathList": {"keys": ["Anna", "Anna"], "values": ["a", "b"]}})"},
        {"nested past the limit", nested},
        {"nested past the limit in an unknown key",
         "{\"x\": " + std::string(65, '[') + std::string(65, ']') + "}"},
    };
    // Both halves matter: a missing record tells the caller to fall back, and the error text is
    // what can be reported.
    for (const auto& f : faults) {
        const auto read = readText(f.text);
        EXPECT_FALSE(read.data) << f.what;
        EXPECT_FALSE(read.error.isEmpty()) << f.what;
    }
    // A fault names where it is.
    EXPECT_TRUE(
        readText(R"({"chatList": {"names": ["a", 5]}})").error.contains(QLatin1String("chatList.names")));
    // Brackets inside texts are no nesting.
    EXPECT_TRUE(readText("{\"time\": \"" + std::string(1000, '[') + "\"}").data);
}

// Counts visited messages instead of measuring time, so the result does not depend on the machine.
TEST(ProfileJsonRead, ChatsFindTheirMessagesWithoutAScanPerChat)
{
    GameDataPtr data = GameData::make(samples::defaults());
    constexpr int chats = 2000, perChat = 3;
    for (int c = 0; c < chats; ++c) {
        // Each message text is a number unique across all chats, so one placed in the wrong chat
        // shows up. Chat 1234 ends with 1234 * 3 + 2 = 3704.
        std::vector<ChatMessage> history(perChat);
        for (int m = 0; m < perChat; ++m)
            history[m].message = QString::number(c * perChat + m);
        data->chats.ChatList->items.push_back(samples::chat(QStringLiteral("Chat %1").arg(c), history));
    }
    const auto read = roundTrip(*data);
    ASSERT_TRUE(read.data) << qPrintable(read.error);
    const auto& items = read.data->chats.ChatList->items;
    ASSERT_EQ(items.size(), std::size_t(chats));
    EXPECT_EQ(items[1234]->history[2].message, QString::number(1234 * perChat + 2));
    // Once to group them by chat, once to place them; a scan per chat would visit 2000 times more.
    EXPECT_EQ(read.messageVisits, 2 * chats * perChat);
}
