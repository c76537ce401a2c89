// The home screen's grid, its badges and what the icons without an app of their own do.

#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Home/AppTable.h"
#include "Scripts/Home/HomeScreen.h"
#include "Scripts/Shell/Navigation.h"

#include <QQuickItem>

#include <gtest/gtest.h>

using namespace testing_support;

namespace {
// The names come in the order of apps::table(), not of their places on the screen, so an expected
// list has to keep the table's order.
QStringList appsOnShow(PhoneDriver& phone)
{
    QStringList shown;
    for (const AppEntry& app : apps::table())
        if (phone.find(QLatin1String(app.objectName)))
            shown << QLatin1String(app.objectName);
    return shown;
}

// Entries with a null toggle are passed over, since writing through a null pointer to member is
// undefined. The fields are written directly, not through set().
void switchEveryApp(MAIN& main, bool on)
{
    for (const AppEntry& app : apps::table())
        if (app.toggle)
            main.*app.toggle = on;
}
} // namespace

TEST(HomeScreen, TheGridShowsTheSwitchedAppsWithTheirBadges)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    EXPECT_EQ(appsOnShow(phone), (QStringList{"ABPhone", "ABContacts", "ABChat", "ABSettings"}));

    switchEveryApp(main, true);
    // The two counts differ, so one badge can't satisfy both text checks below.
    main.inboxCallValue = 3;
    main.inboxCallToggle = true;
    main.inboxMailValue = 2;
    phone.scene().homeScreen().UpdateInboxNotes();
    EXPECT_EQ(appsOnShow(phone).size(), 19);
    const QStringList texts = phone.visibleTexts();
    EXPECT_TRUE(texts.contains(QStringLiteral("3")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2"))) << "the mail app's badge";

    // The home screen's own badge lies over the grid's: up to ten it shows the count.
    struct Case {
        int count;
        const char* shown;
    } const cases[] = {{10, "10"}, {11, "10+"}, {25, "10+"}};
    // 10 and 11 stand on either side of the limit. contains() compares whole texts, so a badge
    // reading "10+" would not pass for "10". All cases share one phone, so each pass sets the
    // count and refreshes the badges anew.
    for (const Case& c : cases) {
        main.inboxMessageValue = c.count;
        main.set(&MainFields::inboxMessageToggle, true);
        phone.scene().homeScreen().UpdateInboxNotes();
        EXPECT_TRUE(phone.visibleTexts().contains(QLatin1String(c.shown))) << c.count;
    }
}

TEST(HomeScreen, IconsWithoutAnAppLeaveThePhoneAsItIs)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    switchEveryApp(main, true);
    main.inboxMailValue = 4;
    phone.scene().homeScreen().UpdateInboxNotes();
    // Taken before the taps and compared after the loop: an icon that recorded a navigation step
    // would change it.
    const int recorded = phone.scene().navigation().lastNumber();
    for (const char* name : {"ABCalendar", "ABGallery", "ABInternet", "ABRetro", "ABDating1", "ABDating2",
                             "ABFinance", "ABMusic", "ABRadar", "ABWeather", "ABSocial1", "ABEmail"}) {
        // A missing icon has to stop the test here; without a tap the checks that follow would
        // hold for no reason.
        ASSERT_TRUE(phone.tap(phone.find(QLatin1String(name)))) << name;
        EXPECT_TRUE(phone.scene().homeScreen().showHomescreen()) << name;
    }
    EXPECT_EQ(phone.scene().navigation().lastNumber(), recorded);
    EXPECT_EQ(main.inboxMailValue, 4);
}

TEST(HomeScreen, SettingsAndClockReadTheStoredProfileAgain)
{
    PhoneDriver phone;
    MAIN& main = phone.scene().main();
    // Switched on in the running phone only and not saved, so reading the profile again takes the
    // icon away.
    main.ABClockToggle = true;
    main.inboxMessageValue = 7;
    main.set(&MainFields::inboxMessageToggle, true);
    phone.scene().homeScreen().UpdateInboxNotes();

    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ABClock"))));
    EXPECT_EQ(main.inboxMessageValue, 0) << "what the take changed is dropped";
    EXPECT_FALSE(main.ABClockToggle) << "the stored profile has no clock app";
    EXPECT_FALSE(phone.find(QStringLiteral("ABClock")));
    EXPECT_TRUE(phone.scene().homeScreen().showHomescreen());

    // Set again because the clock icon has already brought it to 0; otherwise the check after the
    // settings tap would prove nothing.
    main.inboxMessageValue = 7;
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ABSettings"))));
    EXPECT_EQ(main.inboxMessageValue, 0);
    EXPECT_TRUE(main.MainMenuCanvas);
}
