// The record of the screen on show and the navigation bar's home button, and the two trace
// switches of the settings: one for the record, one for the proximity sensor.

#include "tests/Shell/LoggedDuring.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Home/HomeScreen.h"
#include "Scripts/Shell/Navigation.h"
#include "Scripts/Shell/Recorder.h"
#include "Scripts/Shell/Sensors.h"
#include "platform/Proximity.h"

#include <gtest/gtest.h>

using namespace testing_support;
using namespace shell_test;

// The entry counter read before the tap is the key the left screen is filed under, and filing
// moves the counter up by one. With PhoneLastCalls on show and the counter at n, the home button
// puts PhoneLastCalls under n and leaves n + 1.
TEST(Navigation, HomeButtonHidesTheScreenOnShowAndKeepsItInTheHistory)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    Navigation& navigation = phone.scene().navigation();
    main.showScreen(QStringLiteral("HomeScreen"), false);
    main.showScreen(QStringLiteral("PhoneLastCalls"), true);
    ASSERT_EQ(navigation.actNavMenu(), QStringLiteral("PhoneLastCalls"));
    const int before = navigation.lastNumber();

    // The taps themselves must succeed here, so an unchanged record means that the buttons were
    // hit and did nothing, not that they were missing.
    for (const char* outer : {"NavBack", "NavRecents"})
        ASSERT_TRUE(phone.tap(phone.find(QLatin1String(outer))));
    EXPECT_EQ(navigation.actNavMenu(), QStringLiteral("PhoneLastCalls")) << "the outer buttons do nothing";
    EXPECT_EQ(navigation.lastNumber(), before);
    EXPECT_TRUE(main.PhoneCanvas);

    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("NavHome"))));
    EXPECT_EQ(navigation.actNavMenu(), QStringLiteral("HomeScreen"));
    EXPECT_EQ(navigation.lastMenus().at(before), QStringLiteral("PhoneLastCalls"));
    EXPECT_EQ(navigation.lastNumber(), before + 1);
    EXPECT_FALSE(main.PhoneCanvas);
    EXPECT_TRUE(phone.scene().homeScreen().showHomescreen());

    phone.tapKey(Qt::Key_L);
    EXPECT_FALSE(phone.find(QStringLiteral("NavHome"))) << "the lock screen hides the bar";
}

// Hiding a screen files nothing: the changes to PhoneLastCalls, Rekorder and Phone make three
// entries, keys 0 to 2. Restoring takes the highest key, 2, out of the history and shows its
// screen, which moves the counter on from 3 to 4.
TEST(Navigation, RestoreGoesBackToTheNewestEntryOnce)
{
    PhoneDriver phone;
    Navigation& navigation = phone.scene().navigation();
    EXPECT_EQ(loggedDuring(phone, [&] { navigation.RestoreLastMenu(); }), QStringList{"No Last Menus!"});

    MAIN& main = phone.scene().main();
    ASSERT_EQ(navigation.lastNumber(), 0);
    main.showScreen(QStringLiteral("HomeScreen"), false);
    main.showScreen(QStringLiteral("PhoneLastCalls"), true);
    main.showScreen(QStringLiteral("PhoneLastCalls"), false);
    main.showScreen(QStringLiteral("Rekorder"), true);
    main.showScreen(QStringLiteral("Rekorder"), false);
    navigation.NavigationStateChange(QStringLiteral("Phone"));
    ASSERT_EQ(navigation.lastNumber(), 3);
    EXPECT_EQ(navigation.lastMenus().size(), 3u);
    EXPECT_EQ(navigation.lastChats().size(), 3u);

    const QStringList logged = loggedDuring(phone, [&] { navigation.RestoreLastMenu(); });
    EXPECT_TRUE(phone.scene().recorder().isOn()) << "the screen left under key 2";
    EXPECT_FALSE(navigation.lastMenus().contains(2));
    // Showing the recorder records it again, before the lines are logged.
    EXPECT_EQ(logged, (QStringList{"Number: 4", "Von Rekorder --> Rekorder"}));
}

// The two settings keys differ only in the case of their first letter, so this also holds the
// reader of the settings to exact case.
TEST(Navigation, EachTraceSwitchLogsOnlyItsOwnPart)
{
    // The phones get a bare pointer to the sensor, so it is made outside the loop and outlives
    // both of them.
    const std::unique_ptr<Proximity> sensor = Proximity::standIn(QStringLiteral("Nahsensor"));
    for (const bool record : {true, false}) {
        PhoneDriver phone({.settingsJson = record ? R"({"logTrace": true})" : R"({"LogTrace": true})",
                           .proximity = sensor.get()});
        // The sensor is in use and armed in both rounds. A missing distance line in the first
        // round is therefore due to the switch and not to a sleeping sensor.
        phone.scene().main().set(&MainFields::useSensors, true);
        phone.scene().sensors().setArmed(true);
        const QStringList logged = loggedDuring(phone, [&] {
            phone.scene().navigation().NavigationStateChange(QStringLiteral("Chat"));
            phone.advance(20); // a frame of the armed sensor
        });
        // Comparing with the flag checks both directions: each line must appear in its own round
        // and stay away in the other.
        EXPECT_EQ(logged.contains(QStringLiteral("Von HomeScreen ---> nach Chat")), record);
        EXPECT_EQ(logged.contains(QStringLiteral("Proximity Distance: 5")), !record);
    }
}
