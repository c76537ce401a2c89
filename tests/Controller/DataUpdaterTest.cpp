// The one-time conversions at start: old picture names become picture names, messages without
// a time text get one, and a converted device stays as it is.

#include "tests/Controller/LegacyProfiles.h"
#include "tests/DataPersistance/ProfileSamples.h"
#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/DataUpdater.h"
#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/PreMessages.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "platform/Preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace testing_support;
using legacy::bundle;
using legacy::picture;
using legacy::text;
using samples::chat;

namespace {
// The name has the form that isPictureName accepts, groups of 8, 4, 4, 4 and 12 lowercase hex
// digits, so a conversion has to leave it alone.
const QString today = QStringLiteral("0b8d5f7e-3c2a-4e61-9f0d-2a7c4b1e6d90"); // a present-day picture

// Returns the history by value, so the messages outlive the profile they came from and a caller
// may pass the temporary result of readProfile.
std::vector<ChatMessage> messagesOf(const GameDataPtr& data, int chatIndex)
{
    return data->chats.ChatList->items.at(std::size_t(chatIndex))->history;
}
} // namespace

// Takes one profile with old, missing, repeated and present-day references through three starts.
// The first converts, the second finds the flags set, and the third finds them cleared but nothing
// old left in the file.
TEST(DataUpdater, OldProfileConvertsOnceAndASecondStartChangesNothing)
{
    PhoneDriver phone;
    const QString folder = phone.path(QStringLiteral("Default"));
    // Old messages name their pictures by full path, so the same helper serves to create the files
    // and to write the references.
    auto at = [&](const char* name) { return QDir(folder).filePath(QString::fromLatin1(name)); };
    samples::writeFile(at("pic_Anna_1"), "eins");
    samples::writeFile(at("bundle_Anna_3_0"), "b0");
    samples::writeFile(at("bundle_Anna_3_1"), "b1");
    samples::writeFile(QDir(folder).filePath(today), "heute");
    GameDataPtr data = GameData::make(samples::defaults());
    // Anna's messages by index: 0 is text without a time, 1 and 2 name the same old file, 3 is a
    // bundle of two old parts and a present-day one, 4 names a file that was never written, and 5
    // already has a time. Ben's bundle names only the present-day picture, twice.
    data->chats.ChatList->items = {
        chat(QStringLiteral("Anna"),
             {text(QStringLiteral("Hallo")), picture(at("pic_Anna_1")), picture(at("pic_Anna_1")),
              bundle({at("bundle_Anna_3_0"), at("bundle_Anna_3_1"), today}, QStringLiteral("UP,LEFT,RIGHT")),
              picture(at("pic_Anna_9")),
              text(QStringLiteral("Bis dann"), QStringLiteral("12:30"), QStringLiteral("black"))}),
        chat(QStringLiteral("Ben"), {bundle({today, today}, QStringLiteral("UP,DOWN"))})};
    legacy::writeProfile(phone.dataDir(), QStringLiteral("Default"), *data);
    legacy::unconvert(phone.scene().preferences());
    // The lines have to be collected from before the restart, because the conversion runs during
    // it and LogLines keeps only what is logged after it connects.
    legacy::LogLines log(phone.log());
    phone.restart();

    const GameDataPtr saved = legacy::readProfile(phone.dataDir(), QStringLiteral("Default"));
    const auto anna = messagesOf(saved, 0);
    // Both references to one old file share its new name.
    EXPECT_TRUE(legacy::isPictureName(anna[1].msgPicture)) << anna[1].msgPicture.toStdString();
    // Message 2 must follow the name given to message 1. A second copy for the same file would
    // also raise the file count checked below.
    EXPECT_EQ(anna[2].msgPicture, anna[1].msgPicture);
    EXPECT_EQ(legacy::pictureOf(folder, anna[1].msgPicture), "eins");
    // The parts that convert get new names; the present-day one stays, and so do the turns.
    const QStringList parts = anna[3].msgPicture.split(QLatin1Char(','));
    ASSERT_EQ(parts.size(), 3);
    EXPECT_EQ(legacy::pictureOf(folder, parts[0]), "b0");
    EXPECT_EQ(legacy::pictureOf(folder, parts[1]), "b1");
    EXPECT_TRUE(legacy::isPictureName(parts[0]) && legacy::isPictureName(parts[1]));
    EXPECT_EQ(parts[2], today);
    EXPECT_EQ(anna[3].msgPictureOrientation, QStringLiteral("UP,LEFT,RIGHT"));
    // The bundle has three parts, of which two are old: today counts in the total of 3 but not
    // among the 2 that changed.
    EXPECT_TRUE(log.has(QStringLiteral("\nChanged 2 / 3 picture Paths!")));
    // A reference without its file stays as it was.
    EXPECT_EQ(anna[4].msgPicture, at("pic_Anna_9"));
    EXPECT_TRUE(log.has(QStringLiteral("No Match Found for pic_Anna_9")));
    // A bundle without old parts keeps its text exactly, the repeated name included.
    EXPECT_EQ(messagesOf(saved, 1)[0].msgPicture, today + QLatin1Char(',') + today);
    // The old files are gone, and no stray copy is left.
    EXPECT_EQ(legacy::filesIn(folder).size(), 5)
        << legacy::filesIn(folder).join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(at("pic_Anna_1")));
    // Times only where there were none.
    EXPECT_EQ(anna[0].msgTime, QStringLiteral("00:00"));
    EXPECT_EQ(anna[0].timeColor, QStringLiteral("white"));
    EXPECT_EQ(anna[5].msgTime, QStringLiteral("12:30"));
    EXPECT_EQ(anna[5].timeColor, QStringLiteral("black"));
    // The selected profile in memory must carry the new name as well. If it still held the old
    // path, the next save would write back a reference to a file that is gone.
    EXPECT_EQ(phone.scene().preMessages().ChatList->items.at(0)->history[1].msgPicture, anna[1].msgPicture);

    // The bytes and the file names as the first conversion left them are the measure for both
    // later starts.
    const QByteArray file = samples::readFile(QDir(folder).filePath(QStringLiteral("data.phone")));
    const QStringList files = legacy::filesIn(folder);
    phone.restart();
    EXPECT_EQ(samples::readFile(QDir(folder).filePath(QStringLiteral("data.phone"))), file);
    // Even a device that forgot it had converted finds nothing left to do.
    legacy::unconvert(phone.scene().preferences());
    phone.restart();
    EXPECT_EQ(samples::readFile(QDir(folder).filePath(QStringLiteral("data.phone"))), file);
    // Equal names, not just an equal number of files, show that no picture was copied again under
    // another name.
    EXPECT_EQ(legacy::filesIn(folder), files);
    // Both flags are set again although this pass had nothing to change, so a pass without work
    // counts as done too.
    EXPECT_EQ(phone.scene().preferences().integer(QStringLiteral("DataUpdated")), 1);
    EXPECT_EQ(phone.scene().preferences().integer(QStringLiteral("AddedMsgTimes")), 1);
}

// Converts two profiles that are not selected and checks that the selected one is the same before
// and after, in memory, in the preferences and on disk.
TEST(DataUpdater, EachProfileKeepsItsFilesAndTheSelectedOneStaysSelected)
{
    PhoneDriver phone;
    // The status text is saved in Default only, so it shows afterwards whether Default is the
    // profile in memory or one of the others stayed loaded.
    phone.scene().main().set(&MainFields::statusString, QStringLiteral("gewählt"));
    ASSERT_TRUE(phone.scene().store().SaveProfile());
    const QString selectedFile = phone.path(QStringLiteral("Default/data.phone"));
    const QByteArray selected = samples::readFile(selectedFile);
    for (const char* id : {"Alpha", "Beta"}) {
        const QString old = phone.path(QString::fromLatin1(id) + QStringLiteral("/pic_Anna_1"));
        // Both profiles use the file name pic_Anna_1, and each file holds the id of its profile. A
        // new name or a picture carried over from one profile to the other would show in the
        // checks below.
        samples::writeFile(old, id);
        GameDataPtr data = GameData::make(samples::defaults());
        data->chats.ChatList->items = {chat(QStringLiteral("Anna"), {picture(old)})};
        legacy::writeProfile(phone.dataDir(), QString::fromLatin1(id), *data);
    }
    legacy::unconvert(phone.scene().preferences());
    phone.restart();

    EXPECT_EQ(phone.scene().store().selectedProfileID(), QStringLiteral("Default"));
    EXPECT_EQ(phone.scene().preferences().string(QStringLiteral("LastProfileID")), QStringLiteral("Default"));
    EXPECT_EQ(phone.scene().main().statusString, QStringLiteral("gewählt"));
    // Default has no messages, so there is nothing to convert and its file must stay the same byte
    // for byte.
    EXPECT_EQ(samples::readFile(selectedFile), selected);
    const QString alpha =
        messagesOf(legacy::readProfile(phone.dataDir(), QStringLiteral("Alpha")), 0)[0].msgPicture;
    const QString beta =
        messagesOf(legacy::readProfile(phone.dataDir(), QStringLiteral("Beta")), 0)[0].msgPicture;
    EXPECT_NE(alpha, beta);
    EXPECT_EQ(legacy::pictureOf(phone.path(QStringLiteral("Alpha")), alpha), "Alpha");
    EXPECT_EQ(legacy::pictureOf(phone.path(QStringLiteral("Beta")), beta), "Beta");
}

// Even a device without old pictures goes through its profiles once, the new one of a first
// start included; a profile with nothing to convert is loaded, not written.
TEST(DataUpdater, EveryProfileIsVisitedOnceFromTheFirstStartOn)
{
    PhoneDriver phone;
    // The first start happens while PhoneDriver is built, before a LogLines could listen, so this
    // check reads the log file instead.
    EXPECT_TRUE(
        samples::readFile(phone.path(QStringLiteral("ErrorLog.txt"))).contains("\nChecking Profile: Default"))
        << "the first start visits the new profile";

    GameDataPtr data = GameData::make(samples::defaults());
    // Alpha's message has its time already and names no picture, and Beta keeps the sample
    // defaults, so neither gives the conversion a reason to save.
    data->chats.ChatList->items = {
        chat(QStringLiteral("Anna"), {text(QStringLiteral("Hallo"), QStringLiteral("09:00"))})};
    legacy::writeProfile(phone.dataDir(), QStringLiteral("Alpha"), *data);
    legacy::writeProfile(phone.dataDir(), QStringLiteral("Beta"), *GameData::make(samples::defaults()));
    const QByteArray alpha = samples::readFile(phone.path(QStringLiteral("Alpha/data.phone")));
    const QByteArray beta = samples::readFile(phone.path(QStringLiteral("Beta/data.phone")));
    legacy::unconvert(phone.scene().preferences());
    legacy::LogLines log(phone.log());
    phone.restart();

    // The log tells that a profile was visited, which the unchanged files alone could not.
    for (const char* id : {"Alpha", "Beta", "Default"})
        EXPECT_TRUE(log.has(QStringLiteral("\nChecking Profile: ") + QString::fromLatin1(id))) << id;
    EXPECT_EQ(samples::readFile(phone.path(QStringLiteral("Alpha/data.phone"))), alpha);
    EXPECT_EQ(samples::readFile(phone.path(QStringLiteral("Beta/data.phone"))), beta);
    EXPECT_EQ(phone.scene().store().selectedProfileID(), QStringLiteral("Default"));
    // Alpha has a chat and Default has none, so an empty list means that no visited profile was
    // left in memory.
    EXPECT_TRUE(phone.scene().preMessages().ChatList->items.empty())
        << "the selected profile is loaded again";
    EXPECT_EQ(phone.scene().preferences().integer(QStringLiteral("DataUpdated")), 1);
}

// Covers references that look old but must be handled with care: a file outside the folder, a link
// leading outside, a file that also serves as a chat's picture, and a file named by two profiles.
TEST(DataUpdater, NothingOutsideTheProfileFolderIsTouchedAndNoFileInUseGoes)
{
    PhoneDriver phone;
    QTemporaryDir outside;
    const QString stranger = outside.filePath(QStringLiteral("pic_Anna_1"));
    samples::writeFile(stranger, "fremd");
    const QString alpha = phone.path(QStringLiteral("Alpha"));
    auto at = [&](const char* name) { return QDir(alpha).filePath(QString::fromLatin1(name)); };
    samples::writeFile(at("chatContact_Ben_5"), "avatar"); // a chat's picture whose name looks old
    samples::writeFile(at("pic_Anna_4"), "geteilt");       // named by another profile as well
    // The link lies inside Alpha's folder under an old name, but its target is the file outside.
    // Judging by the path alone would take it for a picture of the profile.
    ASSERT_TRUE(QFile::link(stranger, at("pic_Anna_2")));
    GameDataPtr data = GameData::make(samples::defaults());
    data->chats.ChatList->items = {
        chat(QStringLiteral("Ben_5"), {picture(stranger), picture(at("pic_Anna_2")),
                                       picture(at("chatContact_Ben_5")), picture(at("pic_Anna_4"))})};
    data->chats.ChatList->items[0]->profilePicturePath = at("chatContact_Ben_5");
    legacy::writeProfile(phone.dataDir(), QStringLiteral("Alpha"), *data);
    // The same data object serves for Beta. Alpha is already written, so replacing the chats here
    // no longer affects it. Cara's message names a file in Alpha's folder by its full path.
    data->chats.ChatList->items = {chat(QStringLiteral("Cara"), {picture(at("pic_Anna_4"))})};
    legacy::writeProfile(phone.dataDir(), QStringLiteral("Beta"), *data);
    legacy::unconvert(phone.scene().preferences());
    phone.restart();

    const auto messages = messagesOf(legacy::readProfile(phone.dataDir(), QStringLiteral("Alpha")), 0);
    EXPECT_EQ(messages[0].msgPicture, stranger);
    EXPECT_EQ(messages[1].msgPicture, at("pic_Anna_2"));
    EXPECT_EQ(samples::readFile(stranger), "fremd");
    // The link must still be a link to the same target, not a file put in its place.
    EXPECT_EQ(QFileInfo(at("pic_Anna_2")).symLinkTarget(), QFileInfo(stranger).absoluteFilePath());
    // The message gets a picture that it finds, while the file itself has to stay, as the check on
    // chatContact_Ben_5 below shows: the chat's profilePicturePath still needs it.
    EXPECT_EQ(legacy::pictureOf(alpha, messages[2].msgPicture), "avatar");
    EXPECT_EQ(legacy::pictureOf(alpha, messages[3].msgPicture), "geteilt");
    EXPECT_TRUE(legacy::isPictureName(messages[3].msgPicture));
    EXPECT_EQ(samples::readFile(at("chatContact_Ben_5")), "avatar");
    const auto cara = messagesOf(legacy::readProfile(phone.dataDir(), QStringLiteral("Beta")), 0);
    // Only the content counts here: pictureOf follows a full path as well as a name in Beta's
    // folder, so Cara's picture may be found either way.
    EXPECT_EQ(legacy::pictureOf(phone.path(QStringLiteral("Beta")), cara[0].msgPicture), "geteilt");
}

TEST(DataUpdater, MessageTimesOnlyWhereMissingAndOnlyWhenSwitchedOn)
{
    const struct {
        QByteArray settings;
        // Without settings the times are added; only the explicit false turns this off.
        bool converts;
    } cases[] = {{{}, true}, {R"({"updateMsgTimes": false})", false}};
    for (const auto& c : cases) {
        // Each case gets a phone of its own, so the flags and files of one cannot reach the other.
        PhoneDriver phone({.settingsJson = c.settings});
        GameDataPtr data = GameData::make(samples::defaults());
        data->chats.ChatList->items = {
            chat(QStringLiteral("Anna"),
                 {text(QStringLiteral("Hallo")),
                  text(QStringLiteral("Später"), QStringLiteral("18:45"), QStringLiteral("black"))})};
        legacy::writeProfile(phone.dataDir(), QStringLiteral("Default"), *data);
        legacy::unconvert(phone.scene().preferences());
        phone.restart();

        const auto messages = messagesOf(legacy::readProfile(phone.dataDir(), QStringLiteral("Default")), 0);
        // With the switch off the text stays empty; QString compares a null and an empty string as
        // equal, so either passes.
        EXPECT_EQ(messages[0].msgTime, c.converts ? QStringLiteral("00:00") : QString());
        EXPECT_EQ(messages[0].timeColor, c.converts ? QStringLiteral("white") : QString());
        EXPECT_EQ(messages[1].msgTime, QStringLiteral("18:45"));
        EXPECT_EQ(messages[1].timeColor, QStringLiteral("black"));
        // The flag stays 0 when the times were not added, so the work is not recorded as done.
        EXPECT_EQ(phone.scene().preferences().integer(QStringLiteral("AddedMsgTimes")), c.converts ? 1 : 0);
    }
}

TEST(DataUpdater, TheShippedProfileNeverReplacesOne)
{
    PhoneDriver phone;
    QTemporaryDir assets;
    samples::writeFile(assets.filePath(QStringLiteral("data.phone")), "mitgeliefert");
    Scene& scene = phone.scene();
    // The updater works on the peers of the running scene but takes its assets from the temporary
    // folder, so the test decides what is shipped.
    DataUpdater updater({scene.store(), scene.preferences(), scene.main(), scene.preMessages()},
                        assets.path());
    updater.InsertTilvoData();
    const QString target = phone.path(QStringLiteral("Quobel/data.phone"));
    EXPECT_EQ(samples::readFile(target), "mitgeliefert");
    EXPECT_EQ(scene.preferences().integer(QStringLiteral("DataInserted")), 1);

    samples::writeFile(assets.filePath(QStringLiteral("data.phone")), "neuer");
    // The shipped file now has other content and the flag is back at 0. What is left to stop the
    // second call from writing is the profile already in place.
    scene.preferences().setInteger(QStringLiteral("DataInserted"), 0);
    updater.InsertTilvoData();
    EXPECT_EQ(samples::readFile(target), "mitgeliefert");
}
