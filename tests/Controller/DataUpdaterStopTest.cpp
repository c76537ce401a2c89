// A conversion cut short by a full disk: every message still finds its picture, and the next
// start finishes the work under the same new names, leaving no stray copies.

#include "tests/Controller/LegacyProfiles.h"
#include "tests/DataPersistance/ProfileSamples.h"
#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "platform/Preferences.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {
// The selected profile "Dreh", with one message whose picture is an old file of `pictureBytes`
// and a profile file of about `profileBytes`.
struct StoppedPhone {
    PhoneDriver phone;
    QString folder = phone.path(QStringLiteral("Dreh"));
    QString old = QDir(folder).filePath(QStringLiteral("pic_Anna_1"));
    QByteArray picture;

    StoppedPhone(int pictureBytes, int profileBytes) : picture(pictureBytes, 'p')
    {
        samples::writeFile(old, picture);
        GameDataPtr data = GameData::make(samples::defaults());
        data->main.statusString = QString(profileBytes, QLatin1Char('s'));
        data->chats.ChatList->items = {samples::chat(QStringLiteral("Anna"), {legacy::picture(old)})};
        legacy::writeProfile(phone.dataDir(), QStringLiteral("Dreh"), *data);
        phone.scene().main().LoadProfileSettings(QStringLiteral("Dreh"));
        legacy::unconvert(phone.scene().preferences());
    }

    // Starts again on a disk that takes no file larger than `limit`.
    void startOnFullDisk(rlim_t limit)
    {
        legacy::FileSizeLimit full(limit);
        phone.restart();
    }

    QString stored() const
    {
        return legacy::readProfile(phone.dataDir(), QStringLiteral("Dreh"))
            ->chats.ChatList->items.at(0)
            ->history.at(0)
            .msgPicture;
    }
    // The files of the folder with a picture name.
    QStringList copies() const
    {
        QStringList names = legacy::filesIn(folder);
        names.removeIf([](const QString& name) { return !legacy::isPictureName(name); });
        return names;
    }
    int preference(const char* key) { return phone.scene().preferences().integer(QString::fromLatin1(key)); }
};

QStringList sorted(QStringList names)
{
    names.sort();
    return names;
}
} // namespace

TEST(DataUpdaterStop, AFailedCopyChangesNoMessageAndTheNextStartFinishes)
{
    StoppedPhone s(64 * 1024, 0);
    s.phone.expectWarning(QStringLiteral("could not be copied"));
    s.startOnFullDisk(16 * 1024);

    EXPECT_EQ(s.stored(), s.old);
    EXPECT_EQ(legacy::pictureOf(s.folder, s.stored()), s.picture);
    EXPECT_TRUE(s.copies().isEmpty());
    EXPECT_EQ(s.preference("DataUpdated"), 0);
    // The time conversion waits for the picture names.
    EXPECT_EQ(s.preference("AddedMsgTimes"), 0);
    EXPECT_EQ(s.phone.scene().store().selectedProfileID(), QStringLiteral("Dreh"));

    s.phone.restart();
    EXPECT_TRUE(legacy::isPictureName(s.stored()));
    EXPECT_EQ(legacy::pictureOf(s.folder, s.stored()), s.picture);
    EXPECT_EQ(legacy::filesIn(s.folder), sorted({s.stored(), QStringLiteral("data.phone")}));
    EXPECT_EQ(s.preference("DataUpdated"), 1);
    EXPECT_EQ(s.preference("AddedMsgTimes"), 1);
}

TEST(DataUpdaterStop, AFailedSaveKeepsTheOldReferenceAndTheNextStartTakesTheSameCopy)
{
    StoppedPhone s(100, 24 * 1024);
    s.phone.expectWarning(QStringLiteral("Error occured to trying to save data to file"));
    s.startOnFullDisk(8 * 1024);

    EXPECT_EQ(s.stored(), s.old);
    EXPECT_EQ(legacy::pictureOf(s.folder, s.stored()), s.picture);
    const QStringList copies = s.copies();
    ASSERT_EQ(copies.size(), 1);
    EXPECT_EQ(s.preference("DataUpdated"), 0);

    s.phone.restart();
    EXPECT_EQ(s.stored(), copies[0]);
    EXPECT_EQ(legacy::filesIn(s.folder), sorted({copies[0], QStringLiteral("data.phone")}));
}

TEST(DataUpdaterStop, AStopAfterTheSaveIsFinishedByTheNextStart)
{
    StoppedPhone s(100, 24 * 1024);
    s.phone.expectWarning(QStringLiteral("Error occured to trying to save data to file"));
    s.startOnFullDisk(8 * 1024);
    const QStringList copies = s.copies();
    ASSERT_EQ(copies.size(), 1);
    // What the save would have written, had the phone stopped right after it.
    GameDataPtr saved = legacy::readProfile(s.phone.dataDir(), QStringLiteral("Dreh"));
    saved->chats.ChatList->items.at(0)->history.at(0).msgPicture = copies[0];
    legacy::writeProfile(s.phone.dataDir(), QStringLiteral("Dreh"), *saved);

    s.phone.restart();
    EXPECT_EQ(s.stored(), copies[0]);
    EXPECT_EQ(legacy::pictureOf(s.folder, s.stored()), s.picture);
    EXPECT_FALSE(QFileInfo::exists(s.old));
    EXPECT_EQ(s.preference("DataUpdated"), 1);
}
