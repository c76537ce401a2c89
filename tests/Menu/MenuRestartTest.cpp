/*
 * Changes settings by touch in the status, call, design and chat sections, saves them, restarts
 * the phone and reads them back from MAIN and the status bar. Each section is left through back,
 * because the buttons of the other sections and the save button are on the main panel. The save
 * has to come before the restart.
 */
#include "tests/Menu/MenuTouches.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Shell/STBar.h"

#include <gtest/gtest.h>

using namespace testing_support;
using namespace menu_touches;

namespace {
// A failed ASSERT returns from this helper alone, and the calling test goes on with its next step.
void back(PhoneDriver& phone)
{
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ZURÜCK"))));
    phone.advance(300);
}
} // namespace

// What the operator prepares by touch in every section is on the phone once the menu is left,
// and still there after the phone has started anew.
TEST(MenuRestart, APreparedPhoneKeepsEverySectionsChanges)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_status");
    slide(phone, "menu_slider_battery", -0.5);
    // Read from the phone after the slide, so the later checks do not depend on where exactly the
    // touch let go.
    const int battery = phone.scene().main().batteryValue;
    EXPECT_LT(battery, 100);
    ASSERT_TRUE(phone.tap(child(reach(phone, QStringLiteral("menu_panel_toggle_wlan")), "menu_toggle")));
    back(phone);

    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_call"))));
    phone.advance(300);
    ASSERT_TRUE(touch(phone, "menu_toggle_timer"));
    ASSERT_TRUE(touch(phone, "menu_toggle_vibration"));
    back(phone);

    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_design"))));
    phone.advance(300);
    ASSERT_TRUE(touch(phone, "menu_toggle_darkMode"));
    back(phone);

    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_chat"))));
    phone.advance(300);
    ASSERT_TRUE(touch(phone, "menu_toggle_msgTimes"));
    ASSERT_TRUE(phone.tap(child(reach(phone, QStringLiteral("btn_outPanel")), "btn_forward")));
    back(phone);

    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_save"))));
    phone.advance(300);
    EXPECT_EQ(phone.scene().statusBar().batteryText, QStringLiteral("%1%").arg(battery));
    EXPECT_FALSE(phone.scene().statusBar().wlanVisible);
    EXPECT_FALSE(phone.scene().main().darkModeCanvas) << "the home screen is shown without the dark veil";

    phone.restart();
    // Bound after the restart, so it cannot refer to an object from before it.
    const MAIN& main = phone.scene().main();
    EXPECT_EQ(main.batteryValue, battery);
    EXPECT_FALSE(main.wlanToggle);
    EXPECT_FALSE(main.outgoingCallTimerToggle);
    EXPECT_FALSE(main.vibration);
    EXPECT_FALSE(main.darkmodeToggle);
    EXPECT_FALSE(main.darkModeCanvas);
    EXPECT_TRUE(main.showMsgTime);
    // One tap forward is one index up, so 19 means a start at 18.
    EXPECT_EQ(main.outBubbleColor, 19);
    EXPECT_FALSE(phone.scene().statusBar().wlanVisible);
}
