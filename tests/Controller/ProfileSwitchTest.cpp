// Creating and switching profiles through the controller, on the real scene.

#include "tests/support/FileSizeLimit.h"
#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/BubblePalette.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/Core/Skins.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/DataPersistance/ProfileJson.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Phone/LastCalls.h"
#include "tests/DataPersistance/ProfileSamples.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace testing_support;
using Result = MAIN::NewProfileResult;

// Creates one profile with the data in memory and one without, then goes back to the first to see
// that its values were really stored.
TEST(ProfileSwitch, NewProfileFromTheDefaultsOrFromTheDataInMemory)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    main.set(&MainFields::statusString, QStringLiteral("Dreh 4"));
    main.set(&MainFields::incomingCallName, QStringLiteral("Mara"));
    ASSERT_TRUE(phone.scene().store().SaveProfile());

    EXPECT_EQ(main.CreateNewProfile(QStringLiteral("Kopie"), true, QStringLiteral("Default")),
              Result::Created);
    EXPECT_EQ(phone.scene().store().selectedProfileID(), QStringLiteral("Kopie"));
    EXPECT_EQ(main.statusString, QStringLiteral("Dreh 4"));

    // Kopie is in memory with its texts at this point, so empty fields show that the new profile
    // starts from the defaults and not from the one before.
    EXPECT_EQ(main.CreateNewProfile(QStringLiteral("Leer"), false, QStringLiteral("Kopie")), Result::Created);
    EXPECT_TRUE(main.statusString.isEmpty());
    EXPECT_TRUE(main.incomingCallName.isEmpty());
    EXPECT_TRUE(QFile::exists(phone.path(QStringLiteral("Leer/data.phone"))));

    // Memory was emptied by the switch to Leer, so both texts can only come from Kopie's file.
    main.LoadProfileSettings(QStringLiteral("Kopie"));
    EXPECT_EQ(main.statusString, QStringLiteral("Dreh 4"));
    EXPECT_EQ(main.incomingCallName, QStringLiteral("Mara"));
}

// A refused name must leave the selection, the data in memory and the stored file as they were,
// and create nothing outside the data folder.
TEST(ProfileSwitch, RefusedNamesChangeNothing)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    main.set(&MainFields::statusString, QStringLiteral("vorbereitet"));
    ASSERT_TRUE(phone.scene().store().SaveProfile());
    const QByteArray before = [&] {
        QFile f(phone.path(QStringLiteral("Default/data.phone")));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    // Names count as taken regardless of case, and so do the names of the phone's own files in the
    // data folder. Empty names and those that lead to another folder are invalid. Alt and ALT meet
    // the folder made below, whose name differ only by a blank at the end and by case.
    const struct {
        const char* name;
        Result expected;
    } cases[] = {
        {"Default", Result::Exists},
        {"default", Result::Exists},
        {"preferences.ini", Result::Exists},
        {"ErrorLog.txt", Result::Exists},
        {"", Result::InvalidName},
        {"..", Result::InvalidName},
        {"a/b", Result::InvalidName},
        {"../outside", Result::InvalidName},
        {"Alt", Result::Exists},
        {"ALT", Result::Exists},
    };
    // A profile of an older version, named with a blank at its end.
    QDir().mkpath(phone.path(QStringLiteral("Alt ")));
    for (const auto& c : cases) {
        EXPECT_EQ(main.CreateNewProfile(QString::fromUtf8(c.name), false, QStringLiteral("Default")),
                  c.expected)
            << c.name;
        // Checked after every name, so a failure tells which one caused the change.
        EXPECT_EQ(phone.scene().store().selectedProfileID(), QStringLiteral("Default")) << c.name;
        EXPECT_EQ(main.statusString, QStringLiteral("vorbereitet")) << c.name;
    }
    QFile f(phone.path(QStringLiteral("Default/data.phone")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    // This is where ../outside would have ended up.
    EXPECT_FALSE(QDir(phone.dataDir() + QStringLiteral("/../outside")).exists());
}

// When the first save of a new profile fails, the controller has to return to the old one, with
// its selection and its data.
TEST(ProfileSwitch, UnsavableNewProfileKeepsTheOldOneSelected)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    main.set(&MainFields::statusString, QStringLiteral("alt"));
    ASSERT_TRUE(phone.scene().store().SaveProfile());
    // The limit also hits the preferences file. The switch to Neu and the return to Default each
    // fail to be recorded there, which gives the last two warnings.
    phone.expectWarning(QStringLiteral("Error occured to trying to save data to file"));
    phone.expectWarning(QStringLiteral("Could not create the profile"));
    phone.expectWarning(QStringLiteral("could not be kept in the preferences: Neu"));
    phone.expectWarning(QStringLiteral("could not be kept in the preferences: Default"));
    {
        // A full disk: no file may grow past a few bytes while the new profile is saved.
        FileSizeLimit full(16);
        // The limit holds only within this block, so the checks after it run on a disk that takes
        // files again.
        EXPECT_EQ(main.CreateNewProfile(QStringLiteral("Neu"), false, QStringLiteral("Default")),
                  Result::SaveFailed);
    }
    EXPECT_EQ(phone.scene().store().selectedProfileID(), QStringLiteral("Default"));
    EXPECT_EQ(main.statusString, QStringLiteral("alt"));
}

// Every owner gives back what it took: a stored profile that the whole phone loads, reloads with
// R and saves comes out as it went in, but for the moment of the save.
TEST(ProfileSwitch, AStoredProfileGoesThroughThePhoneUnchanged)
{
    GameDataPtr profile = samples::filledProfile();
    // The clock text is made from the hour and minute.
    profile->main.timeHour = 7;
    profile->main.timeMinute = 30;
    // The favourites as the phone stores them, after the placeholder that every load puts first.
    profile->contacts.FavoriteList->items = {std::make_shared<Contact>()};
    const QByteArray stored = ProfileJson::write(*profile);
    // Adding message times is switched off because it would change the stored messages at the
    // start. The preferences select Default, so the phone loads the prepared file at once.
    PhoneDriver phone({.settingsJson = R"({"updateMsgTimes": false})",
                       .files = {{QStringLiteral("Default/data.phone"), stored},
                                 {QStringLiteral("preferences.ini"), "[General]\nLastProfileID=Default\n"}}});
    // R reloads the profile, so the data passes through every owner a second time before it is
    // saved.
    phone.tapKey(Qt::Key_R);
    ASSERT_TRUE(phone.scene().store().SaveProfile());

    nlohmann::json expected = nlohmann::json::parse(stored.toStdString());
    nlohmann::json saved = nlohmann::json::parse(
        samples::readFile(phone.path(QStringLiteral("Default/data.phone"))).toStdString());
    // The time of the save differs by nature and is taken out on both sides.
    expected.erase("lastUpdated");
    saved.erase("lastUpdated");
    // Comparing key by key names the part that differs. A key that the save lost reads as null
    // here and so fails against a stored value.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(saved[it.key()], it.value()) << it.key();
}

// A switch shows the other profile whole: its design, its bubble colours and its lists; a new
// empty profile shows the defaults, whatever the one before showed.
TEST(ProfileSwitch, TheDesignColoursAndListsFollowEverySwitch)
{
    // Only the profile Hell is prepared; the phone itself starts on Default, which the first
    // switch leaves.
    PhoneDriver phone(
        {.files = {{QStringLiteral("Hell/data.phone"), ProfileJson::write(*samples::filledProfile())}}});
    MAIN& main = phone.scene().main();
    const SkinHandler& skins = phone.scene().skinHandler();
    const qsizetype defaultColours = BubblePalette::defaults().size();
    // Checks all that a switch must bring along at once. The step's name is attached to each
    // failure, since the same lines run for every switch.
    auto shows = [&](const char* step, bool light, qsizetype colours, bool lists) {
        SCOPED_TRACE(step);
        EXPECT_EQ(skins.active_chatSkin, light ? skins::white().chat : skins::black().chat);
        EXPECT_EQ(main.bubbleColors.size(), colours);
        EXPECT_EQ(phone.scene().lastCalls().rows()->rowCount() > 0, lists);
        EXPECT_EQ(phone.scene().contactBook().rows()->rowCount() > 0, lists);
    };

    main.LoadProfileSettings(QStringLiteral("Hell"));
    // The sample profile has two custom colours, which follow the defaults in the palette.
    shows("to the light profile", true, defaultColours + 2, true);
    main.LoadProfileSettings(QStringLiteral("Default"));
    shows("back to the default", false, defaultColours, false);
    main.LoadProfileSettings(QStringLiteral("Hell"));
    // Hell is loaded again first, so that its light design, extra colours and filled lists are
    // there to be cleared by the new profile.
    ASSERT_EQ(main.CreateNewProfile(QStringLiteral("Leer"), false, QStringLiteral("Hell")), Result::Created);
    shows("to a new empty profile", false, defaultColours, false);
}
