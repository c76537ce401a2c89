// The text of a profile file: its keys, their order and the form of its values.

#include "Scripts/DataPersistance/ProfileJson.h"
#include "tests/DataPersistance/ProfileSamples.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using nlohmann::ordered_json;

namespace {
// Works for checks of the order because ordered_json keeps the keys as they stand in the text; the
// library's default json type would sort them.
std::vector<std::string> keysOf(const ordered_json& object)
{
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

// Goes through the real text, so what the tests compare is what a reader of the file would see.
// Text that is not valid JSON throws here and fails the test.
ordered_json written(const GameData& data)
{
    const QByteArray text = ProfileJson::write(data);
    return ordered_json::parse(text.begin(), text.end());
}

// The top-level keys in the order of the file. The comparison is exact, so a key that is added,
// moved or renamed in the writer has to change here too, together with the count checked in the
// first test.
const std::vector<std::string> fileKeys = {"lastUpdated",
                                           "time",
                                           "timeHour",
                                           "timeMinute",
                                           "timeToggle",
                                           "bigClockToggle",
                                           "wlanToggle",
                                           "wlanValue",
                                           "funkToggle",
                                           "funkValue",
                                           "batteryvalue",
                                           "inboxMessageToggle",
                                           "inboxMessageValue",
                                           "inboxMailToggle",
                                           "inboxMailValue",
                                           "inboxCallToggle",
                                           "inboxCallValue",
                                           "incomingCallToggle",
                                           "incomingCallNumber",
                                           "incomingCallName",
                                           "outgoingCallTimerToggle",
                                           "callNotification",
                                           "msgNotification",
                                           "outgoingAnswerWait",
                                           "activeCallNote",
                                           "vibration",
                                           "BGfileDirectoryString",
                                           "bgFileisDirectoryFile",
                                           "bgOrientationString",
                                           "bgObjectRotation",
                                           "bgImageOffsetX",
                                           "active_chat",
                                           "darkmodeToggle",
                                           "blurToggle",
                                           "MsgVibration",
                                           "openNewMsg",
                                           "ABInternetToggle",
                                           "ABCalendarToggle",
                                           "ABCameraToggle",
                                           "ABGalleryToggle",
                                           "ABRetroToggle",
                                           "ABClockToggle",
                                           "ABDating1Toggle",
                                           "ABDating2Toggle",
                                           "ABFinanceToggle",
                                           "ABMusicToggle",
                                           "ABRadarToggle",
                                           "ABWeatherToggle",
                                           "ABSocial1Toggle",
                                           "ABEmailToggle",
                                           "ABRecorderToggle",
                                           "keyboardStyleInt",
                                           "dateString",
                                           "statusString",
                                           "dateToggle",
                                           "statusStringToggle",
                                           "rekorderDesignValue",
                                           "chatcontactIsOnline",
                                           "homeScreenNotifications",
                                           "demoMode",
                                           "popupNotifications",
                                           "spacerWidthR",
                                           "spacerWidthL",
                                           "useSensors",
                                           "lockscreenValue",
                                           "lsPassword",
                                           "inBubbleColor",
                                           "outBubbleColor",
                                           "framerate",
                                           "framelessPictures",
                                           "showMsgTime",
                                           "icProfilePicturePath",
                                           "icProfilePictureOrientation",
                                           "icPictureMode",
                                           "activeProfilePicture",
                                           "PhoneBook",
                                           "mainContacts",
                                           "LastCallList",
                                           "FavoriteList",
                                           "usedGenericContactPictures",
                                           "Today",
                                           "Yesterday",
                                           "twoDaysAgo",
                                           "threeDaysAgo",
                                           "fourDaysAgo",
                                           "fiveDaysAgo",
                                           "sixDaysAgo",
                                           "lastWeek",
                                           "chatList",
                                           "picturePathList",
                                           "orientationList",
                                           "ChatProfilePicturePathList",
                                           "ChatProfilePictureOrientationList",
                                           "BigProfilePicturePathList",
                                           "BigProfilePictureOrientationList",
                                           "ICMainContact",
                                           "customColors",
                                           "imageValue",
                                           "actSkin"};
} // namespace

TEST(ProfileJsonFormat, WritesTheNinetyNineKeysInOrderWithTheirDefaults)
{
    const GameDataPtr data = GameData::make(samples::defaults());
    const QByteArray text = ProfileJson::write(*data);
    const ordered_json json = ordered_json::parse(text.begin(), text.end());
    // Guards the list above itself, so that an entry lost from it is noticed separately from a
    // fault of the writer.
    ASSERT_EQ(fileKeys.size(), 99u);
    // Compares number, order and spelling in one step.
    EXPECT_EQ(keysOf(json), fileKeys);

    // Four spaces, a float as a float, and the defaults a new profile starts from.
    EXPECT_TRUE(text.startsWith("{\n    \"lastUpdated\": 0,\n    \"time\": \"10:15\",\n"))
        << text.left(80).data();
    // Looked for in the text because the parsed values would not tell: the library treats 2 and
    // 2.0 as equal.
    EXPECT_TRUE(text.contains("\n    \"outgoingAnswerWait\": 2.0,\n"));
    EXPECT_TRUE(text.contains("\n    \"bgImageOffsetX\": 0.0,\n"));
    EXPECT_EQ(json["spacerWidthR"], 36);
    EXPECT_EQ(json["dateString"], "11. November 2024");
    EXPECT_EQ(json["imageValue"], 12);
    EXPECT_EQ(json["inBubbleColor"], 17);
    // An empty list is written as an empty array, neither as null nor left out.
    EXPECT_EQ(json["bgObjectRotation"], ordered_json::array());
}

TEST(ProfileJsonFormat, WrappersAreTheirParallelListsInOrder)
{
    // A bare GameData, not one made with defaults, so the lists are expected to be empty while
    // their keys are still written.
    const ordered_json json = written(GameData());
    // Each entry is a key of the file and the lists inside its object, in order. Entries of these
    // lists with the same index belong together, so each of them must appear even if it is empty.
    const struct {
        const char* key;
        std::vector<std::string> keys;
    } wrappers[] = {
        {"PhoneBook", {"names", "numbers", "ind", "bigPictures"}},
        {"LastCallList", {"names", "numbers", "callStates", "daysAgos", "ind"}},
        {"lastWeek", {"names", "numbers", "callStates", "daysAgos", "ind"}},
        {"customColors", {"color_r", "color_g", "color_b", "color_a"}},
        {"BigProfilePictureOrientationList", {"keys", "values"}},
        {"chatList",
         {"allNames", "allindex", "names", "messages", "times", "states", "styles", "curves", "msgPictures",
          "msgPictureOrientations", "msgTimes", "timeColors", "autoTypes", "startingMsgs",
          "profilePicturePaths", "ppOrientations", "isEmptys"}},
        {"mainContacts",
         {"names", "numbers", "ind", "hasPictures", "bigPaths", "smallPaths", "allNames", "allindex",
          "messages", "times", "states", "styles", "curves", "autoTypes", "startingMsgs",
          "profilePicturePaths", "ppOrientations"}},
    };
    for (const auto& w : wrappers) {
        EXPECT_EQ(keysOf(json[w.key]), w.keys) << w.key;
        // Wrapper and list are both named in the output, since many of the lists share their
        // names.
        for (const auto& [key, list] : json[w.key].items())
            EXPECT_EQ(list, ordered_json::array()) << w.key << "." << key;
    }

    // The caller without a chat is written with an empty one.
    const ordered_json& caller = json["ICMainContact"];
    EXPECT_EQ(keysOf(caller),
              (std::vector<std::string>{"index", "name", "number", "hasPicture", "bigProfilePicturePath",
                                        "smallProfilePicturePath", "chatHistory"}));
    EXPECT_EQ(keysOf(caller["chatHistory"]),
              (std::vector<std::string>{"index", "ContactName", "history", "autoType", "startingMsg",
                                        "profilePicturePath", "ppOrientation", "isEmpty"}));
}

TEST(ProfileJsonFormat, ChatsAreListedPerChatAndPerMessage)
{
    const GameDataPtr data = samples::filledProfile();
    const ordered_json json = written(*data);
    const ordered_json& chats = json["chatList"];
    // The lists named here have one entry for each chat, so the empty chat is counted: index 1
    // belongs to Leer and to the true in isEmptys.
    EXPECT_EQ(chats["allNames"], ordered_json({"Anna", "Leer"}));
    EXPECT_EQ(chats["allindex"], ordered_json({0, 1}));
    EXPECT_EQ(chats["isEmptys"], ordered_json({false, true}));
    // The empty chat has no entry in the message lists.
    EXPECT_EQ(chats["names"], ordered_json({"Anna", "Anna", "Anna"}));
    // Entry i belongs to entry i of the names above, so a message without a time still needs its
    // empty text to keep the lists in step.
    EXPECT_EQ(chats["msgTimes"], ordered_json({"12:30", "00:00", ""}));
    // The pictures of one message share a single text with commas between them; the third message
    // has two.
    EXPECT_EQ(chats["msgPictures"], ordered_json({"", "", "p1,p2"}));

    const ordered_json& calls = json["LastCallList"];
    // The state is written as its text and not as a number.
    EXPECT_EQ(calls["callStates"], ordered_json({"Eingehend Unbeantwortet"}));
    EXPECT_EQ(calls["ind"], ordered_json({4}));
    EXPECT_EQ(json["ICMainContact"]["chatHistory"]["history"][0]["msgTime"], "Jetzt");
    // One entry for each colour: the two colours have an alpha of 1.0 and 0.4, and their other
    // channels stand at the same index in their own lists.
    EXPECT_EQ(json["customColors"]["color_a"], ordered_json({1.0, 0.4}));
}

TEST(ProfileJsonFormat, LastUpdatedKeepsAllSixtyFourBits)
{
    GameDataPtr data = GameData::make(samples::defaults());
    // As a signed number this is -9223372036854775807. A double has 53 bits for its digits and
    // would round it to -9223372036854775808, losing the lowest bit.
    data->lastUpdated = qint64(0x8000'0000'0000'0001ull); // no double holds this
    const QByteArray text = ProfileJson::write(*data);
    // Checked in the text, so that no parser stands between the writer and the digits.
    EXPECT_TRUE(text.contains("\"lastUpdated\": -9223372036854775807,"));
    // The view points into text and does not own it, so text has to stay unchanged until the read
    // is done.
    const auto read =
        ProfileJson::read(std::string_view(text.constData(), std::size_t(text.size())), samples::defaults());
    // Stops here with the reader's own message, because the next line follows the pointer.
    ASSERT_TRUE(read.data) << qPrintable(read.error);
    EXPECT_EQ(read.data->lastUpdated, data->lastUpdated);

    // 1 January 2000, universal time, is 630822816000000000 ticks after 1 January of the year 1.
    const qint64 y2k = ProfileJson::lastUpdatedFrom(QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
    // The ticks fill the lower bits and bit 63 is set on top of them. The comparison is unsigned
    // because that bit makes the signed value negative.
    EXPECT_EQ(quint64(y2k), (quint64(1) << 63) | 630'822'816'000'000'000ull);
    const qint64 now = ProfileJson::lastUpdatedFrom(QDateTime::currentDateTime());
    // This time is local and not universal, and it has to carry bit 63 as well, which shows as a
    // negative number.
    EXPECT_LT(now, 0);
    // Present-day ticks are about 6.4 * 10^17, far below 2^62, which is about 4.6 * 10^18. A set
    // bit 62 could therefore not come from the time itself.
    EXPECT_EQ(quint64(now) & (quint64(1) << 62), 0u);
}
