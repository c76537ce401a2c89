// The profile store: the first start, selecting, saving, deleting and listing profiles, as the
// owners of profile fields see them.

#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "platform/Preferences.h"
#include "tests/DataPersistance/ProfileSamples.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using samples::readFile;
using samples::writeFile;

namespace {
// Takes the record it is handed and puts its own status text back before a save.
struct Owner : IDataPersistance {
    // Holds the record itself, not a copy, so a test sees later changes to it through this
    // pointer.
    GameDataPtr loaded;
    // Lets a test tell a repeated load from none at all, even when the values loaded are the same.
    int loads = 0;
    QString status = QStringLiteral("from the owner");
    void LoadData(const GameDataPtr& data) override
    {
        loaded = data;
        ++loads;
    }
    // The status reaches the record only through a save. A freshly made default record therefore
    // has an empty status until then.
    void SaveData(GameData& data) override { data.main.statusString = status; }
};

// The member order matters. The log comes before the store so that it catches the first messages,
// and the store comes last so that it is destroyed while the preferences, the owner and the folder
// still exist.
struct Store {
    QTemporaryDir dir;
    samples::LogRecorder log;
    Preferences preferences{dir.path()};
    Owner owner;
    std::unique_ptr<DataPersistanceManager> store;

    // Preferences and files that the first load should find must be set up before this call.
    // Unscrambled files are plain JSON, which lets tests parse and compare them directly.
    void start(bool scrambled = false)
    {
        store = std::make_unique<DataPersistanceManager>(
            DataPersistanceManager::Config{dir.path(), QStringLiteral("data.phone"), scrambled,
                                           QStringLiteral("Vireto"), samples::defaults()},
            preferences);
        // Added before start(), so that the owner receives the record of the very first load.
        store->addOwner(&owner);
        store->start();
    }
    QString file(const QString& id) const { return dir.filePath(id + QStringLiteral("/data.phone")); }
};

// Logged whenever defaults stand in for a profile: on a first start, for a missing folder and for
// an unreadable file.
const QString noData = QStringLiteral("No GameData was found. Initializing Data to Defaults!");
} // namespace

TEST(ProfileStore, FirstStartWritesTheDefaultProfile)
{
    Store s;
    s.start();
    EXPECT_TRUE(s.log.has(LogType::Message, noData));
    EXPECT_EQ(s.preferences.string(QStringLiteral("LastProfileID")), QStringLiteral("Default"));
    EXPECT_EQ(s.store->selectedProfileID(), QStringLiteral("Default"));
    ASSERT_TRUE(s.owner.loaded);
    // The owner and the store share one record; this compares the pointers, not the contents.
    EXPECT_EQ(s.owner.loaded, s.store->gameData());

    const QByteArray text = readFile(s.file(QStringLiteral("Default")));
    const auto json = nlohmann::ordered_json::parse(text.begin(), text.end());
    // Counts the top-level keys, so adding or removing a key in the written format means updating
    // this number.
    EXPECT_EQ(json.size(), 99u);
    EXPECT_EQ(json["lastUpdated"].get<qint64>(), s.store->gameData()->lastUpdated);
    EXPECT_LT(s.store->gameData()->lastUpdated, 0);
    // The defaults have no status text; finding it in the file shows that owners were asked before
    // the record was written.
    EXPECT_EQ(json["statusString"], "from the owner");
}

// Differs from a first start in that a profile ID is already stored. The ID is kept and nothing is
// written until a save asks for it.
TEST(ProfileStore, AProfileWhoseFolderIsGoneShowsDefaultsUntilSaved)
{
    Store s;
    s.preferences.setString(QStringLiteral("LastProfileID"), QStringLiteral("Gone"));
    s.start();
    EXPECT_TRUE(s.log.has(LogType::Message, noData));
    EXPECT_FALSE(QFileInfo::exists(s.dir.filePath(QStringLiteral("Gone"))));
    EXPECT_EQ(s.preferences.string(QStringLiteral("LastProfileID")), QStringLiteral("Gone"));
    EXPECT_EQ(s.owner.loaded->main.lsPassword, QStringLiteral("5860"));
    EXPECT_TRUE(s.store->SaveProfile());
    EXPECT_TRUE(QFileInfo::exists(s.file(QStringLiteral("Gone"))));
}

TEST(ProfileStore, AnUnreadableProfileGivesDefaultsAndIsKeptAtTheNextSave)
{
    Store s;
    // The text breaks off inside a list, after a valid time of "11:11". The default "10:15"
    // expected below shows that nothing read before the break is used.
    const QByteArray truncated = R"({"lastUpdated": -1, "time": "11:11", "PhoneBook": {"names": [")";
    writeFile(s.file(QStringLiteral("Default")), truncated);
    s.preferences.setString(QStringLiteral("LastProfileID"), QStringLiteral("Default"));
    s.start();
    // The message goes on after the line break with details of the error, so only its beginning is
    // compared.
    EXPECT_TRUE(
        s.log.hasPrefix(LogType::Error, QStringLiteral("Error occured when trying to load data from file: ") +
                                            s.file(QStringLiteral("Default")) + QLatin1Char('\n')));
    EXPECT_TRUE(s.log.has(LogType::Message, noData));
    EXPECT_EQ(s.owner.loaded->main.timeString, QStringLiteral("10:15"));
    // Loading changes nothing on disk; the save keeps the old bytes first.
    EXPECT_EQ(readFile(s.file(QStringLiteral("Default"))), truncated);
    EXPECT_TRUE(s.store->SaveProfile());
    // The unreadable bytes move to a numbered name beside the profile, so the save does not
    // destroy what might still be recovered.
    EXPECT_EQ(readFile(s.file(QStringLiteral("Default")) + QStringLiteral(".unreadable-1")), truncated);
}

TEST(ProfileStore, AFailedSaveSaysSoAndKeepsTheRecord)
{
    Store s;
    s.start();
    const GameDataPtr record = s.store->gameData();
    const qint64 saved = record->lastUpdated;
    // A plain file takes the name of the profile's folder, so the folder cannot be created and the
    // save has to fail.
    writeFile(s.dir.filePath(QStringLiteral("Blocked")), "a file where the folder should be");
    s.store->ChangeSelectedProfileID(QStringLiteral("Blocked"));
    s.owner.status = QStringLiteral("changed");
    EXPECT_FALSE(s.store->SaveProfile());
    EXPECT_TRUE(
        s.log.hasPrefix(LogType::Error, QStringLiteral("Error occured to trying to save data to file: ")));
    // Neither the new selection nor the failed save replaces the record in memory.
    EXPECT_EQ(s.store->gameData(), record);
    EXPECT_EQ(record->main.statusString, QStringLiteral("changed"));
    // The owner's change stays in the record, but the time stamp must still be that of the last
    // save that succeeded.
    EXPECT_EQ(record->lastUpdated, saved);

    // As a folder name this would lead to the parent of the data folder; the save must fail and
    // leave no file there.
    s.store->ChangeSelectedProfileID(QStringLiteral(".."));
    EXPECT_FALSE(s.store->SaveProfile());
    EXPECT_FALSE(QFileInfo::exists(QDir(s.dir.path()).filePath(QStringLiteral("../data.phone"))));
}

TEST(ProfileStore, DeletingSwitchesToTheDefaultProfile)
{
    Store s;
    s.start();
    // The record in memory stays as it is when the selection changes, so the save below creates
    // "Take 2" from it.
    s.store->ChangeSelectedProfileID(QStringLiteral("Take 2"));
    s.owner.status = QStringLiteral("take two");
    ASSERT_TRUE(s.store->SaveProfile());
    // A file besides the profile's own, to show that deletion removes the folder with everything
    // in it.
    writeFile(s.dir.filePath(QStringLiteral("Take 2/picture")), "jpg");

    EXPECT_TRUE(s.store->DeleteProfileData(QStringLiteral("Take 2")));
    EXPECT_FALSE(QFileInfo::exists(s.dir.filePath(QStringLiteral("Take 2"))));
    EXPECT_EQ(s.store->selectedProfileID(), QStringLiteral("Default"));
    // Default was saved with "from the owner" and "Take 2" with "take two", so this value proves
    // that Default was loaded again from disk.
    EXPECT_EQ(s.owner.loaded->main.statusString, QStringLiteral("from the owner"));

    // A folder without a profile file is not deleted and the call returns false, yet the owners
    // still get one more load.
    QDir().mkpath(s.dir.filePath(QStringLiteral("NoFile")));
    const int loads = s.owner.loads;
    EXPECT_FALSE(s.store->DeleteProfileData(QStringLiteral("NoFile")));
    EXPECT_TRUE(QFileInfo::exists(s.dir.filePath(QStringLiteral("NoFile"))));
    EXPECT_EQ(s.owner.loads, loads + 1);

    // Deleting the default profile leaves its defaults in memory until the next save.
    EXPECT_TRUE(s.store->DeleteProfileData(QStringLiteral("Default")));
    EXPECT_FALSE(QFileInfo::exists(s.dir.filePath(QStringLiteral("Default"))));
    // An empty status means a fresh default record: no save has run since, so the owner has not
    // put its text back.
    EXPECT_EQ(s.owner.loaded->main.statusString, QString());
}

TEST(ProfileStore, MessageTimesAreReadWhateverThePreferenceSays)
{
    Store s;
    s.preferences.setInteger(QStringLiteral("AddedMsgTimes"), 0);
    s.start();
    s.store->gameData()->chats.ChatList->items = {samples::filledProfile()->chats.ChatList->items[0]};
    // Assigning items directly does not make the name findable; the save below does.
    EXPECT_FALSE(s.store->gameData()->chats.ChatList->ContainsName(QStringLiteral("Anna")));
    ASSERT_TRUE(s.store->SaveProfile());
    EXPECT_TRUE(s.store->gameData()->chats.ChatList->ContainsName(QStringLiteral("Anna")));
    // Loads from disk, so the checks below see what was written and read back, not the message
    // assigned above.
    s.store->LoadProfile();
    const ChatMessage& first = s.owner.loaded->chats.ChatList->items.at(0)->history.at(0);
    EXPECT_EQ(first.msgTime, QStringLiteral("12:30"));
    EXPECT_EQ(first.timeColor, QStringLiteral("white"));
}

TEST(ProfileStore, ASecondStoreIsReportedAndTakesOver)
{
    Store s;
    s.start();
    EXPECT_EQ(DataPersistanceManager::instance, s.store.get());
    DataPersistanceManager::Config config;
    config.dataDir = s.dir.path();
    // Constructing a second manager is enough for the report and the takeover; start() is never
    // called on it. Being declared after s, it is also destroyed first.
    DataPersistanceManager second(config, s.preferences);
    EXPECT_TRUE(
        s.log.has(LogType::Error, QStringLiteral("Found more then one DataPersistance Manger in the Scene")));
    EXPECT_EQ(DataPersistanceManager::instance, &second);
}
