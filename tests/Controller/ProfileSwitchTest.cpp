// Creating and switching profiles through the controller, on the real scene.

#include "tests/support/FileSizeLimit.h"
#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace testing_support;
using Result = MAIN::NewProfileResult;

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

    EXPECT_EQ(main.CreateNewProfile(QStringLiteral("Leer"), false, QStringLiteral("Kopie")), Result::Created);
    EXPECT_TRUE(main.statusString.isEmpty());
    EXPECT_TRUE(main.incomingCallName.isEmpty());
    EXPECT_TRUE(QFile::exists(phone.path(QStringLiteral("Leer/data.phone"))));

    main.LoadProfileSettings(QStringLiteral("Kopie"));
    EXPECT_EQ(main.statusString, QStringLiteral("Dreh 4"));
    EXPECT_EQ(main.incomingCallName, QStringLiteral("Mara"));
}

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
    const struct {
        const char* name;
        Result expected;
    } cases[] = {
        {"Default", Result::Exists},         {"default", Result::Exists},
        {"preferences.ini", Result::Exists}, {"ErrorLog.txt", Result::Exists},
        {"", Result::InvalidName},           {"..", Result::InvalidName},
        {"a/b", Result::InvalidName},        {"../outside", Result::InvalidName},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(main.CreateNewProfile(QString::fromUtf8(c.name), false, QStringLiteral("Default")),
                  c.expected)
            << c.name;
        EXPECT_EQ(phone.scene().store().selectedProfileID(), QStringLiteral("Default")) << c.name;
        EXPECT_EQ(main.statusString, QStringLiteral("vorbereitet")) << c.name;
    }
    QFile f(phone.path(QStringLiteral("Default/data.phone")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_FALSE(QDir(phone.dataDir() + QStringLiteral("/../outside")).exists());
}

TEST(ProfileSwitch, UnsavableNewProfileKeepsTheOldOneSelected)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    main.set(&MainFields::statusString, QStringLiteral("alt"));
    ASSERT_TRUE(phone.scene().store().SaveProfile());
    phone.expectWarning(QStringLiteral("Error occured to trying to save data to file"));
    phone.expectWarning(QStringLiteral("Could not create the profile"));
    phone.expectWarning(QStringLiteral("could not be kept in the preferences: Neu"));
    phone.expectWarning(QStringLiteral("could not be kept in the preferences: Default"));
    {
        // A full disk: no file may grow past a few bytes while the new profile is saved.
        FileSizeLimit full(16);
        EXPECT_EQ(main.CreateNewProfile(QStringLiteral("Neu"), false, QStringLiteral("Default")),
                  Result::SaveFailed);
    }
    EXPECT_EQ(phone.scene().store().selectedProfileID(), QStringLiteral("Default"));
    EXPECT_EQ(main.statusString, QStringLiteral("alt"));
}
