/*
 * Touches the switches and buttons of the Design section and checks when each choice takes effect.
 * Toggles, the lock type and the app switches reach MAIN at the touch itself; the light scheme
 * waits until the section is left, a preset wallpaper is confirmed with OK, and a new frame rate
 * needs a Yes and a successful save before the scene is built anew. The frame rate tests count
 * scenes to tell a reload from a mere change of value. References taken from phone.scene() belong
 * to one scene and must not be kept across a reload.
 */
#include "tests/Menu/MenuTouches.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Menu/MainMenu.h"
#include "Scripts/Shell/BackgroundHandler.h"
#include "Scripts/templates/AppPickerPopup.h"
#include "Scripts/templates/BGImagePickerPopup.h"
#include "platform/Screen.h"
#include "tests/support/FileSizeLimit.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace menu_touches;

// One touch on the pop-up switch clears two fields, although the vibration's own switch is not
// touched. All three switches touched here start switched on, so a single touch turns each off.
TEST(DesignSection, PopUpsOffTakeTheMessageVibrationWithThem)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_design");
    MAIN& main = phone.scene().main();
    ASSERT_TRUE(touch(phone, "menu_toggle_popupNotes"));
    EXPECT_FALSE(main.popupNotifications);
    EXPECT_FALSE(main.msgNoteVibration);
    ASSERT_TRUE(touch(phone, "menu_toggle_darkMode"));
    EXPECT_FALSE(main.darkmodeToggle);
    ASSERT_TRUE(touch(phone, "menu_toggle_callNotes"));
    EXPECT_FALSE(main.callNotification);
}

TEST(DesignSection, TheCodeFieldShowsOnlyForTheCodeLock)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_design");
    MAIN& main = phone.scene().main();
    // The lock buttons are brought into reach first, so that the missing code field is looked for
    // where it would appear.
    reach(phone, QStringLiteral("menu_button_ls"));
    EXPECT_EQ(phone.find(QStringLiteral("menu_inputField_lsCode")), nullptr);
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("Code"))));
    phone.advance(300);
    EXPECT_EQ(main.lockscreenValue, 1);
    ASSERT_TRUE(phone.tap(child(reach(phone, QStringLiteral("menu_inputField_lsCode")), "inputField")));
    typeText(phone, QStringLiteral("12"));
    // The typed digits are added behind the code already in the field: 5860 becomes 586012.
    EXPECT_EQ(main.lsPassword, QStringLiteral("586012"));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("Slider"))));
    phone.advance(300);
    // 0 stands for the slider and 1 for the code. Going back to the slider hides the field but
    // must not clear the password.
    EXPECT_EQ(main.lockscreenValue, 0);
    EXPECT_EQ(main.lsPassword, QStringLiteral("586012")) << "the code is kept";
    EXPECT_EQ(phone.find(QStringLiteral("menu_inputField_lsCode")), nullptr);
}

TEST(DesignSection, TheLightSchemeIsAppliedWhenTheSectionIsLeft)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_design");
    SkinHandler& skins = phone.scene().skinHandler();
    reach(phone, QStringLiteral("menu_button_colorTheme"));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("Hell"))));
    // The choice is recorded at once, while the home screen keeps its old skin until the section
    // is left. Checking both here catches a scheme applied too early.
    EXPECT_EQ(skins.activeSkin(), 1);
    EXPECT_EQ(skins.active_HomescreenSkin.name, QStringLiteral("black_homescreen"));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ZURÜCK"))));
    phone.advance(300);
    EXPECT_EQ(skins.active_HomescreenSkin.name, QStringLiteral("white_homescreen"));
}

TEST(DesignSection, TheAppPickerWritesEachSwitchAtOnce)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_design");
    MAIN& main = phone.scene().main();
    ASSERT_TRUE(touch(phone, "menu_button_apps"));
    PopupHost& popups = *phone.scene().mainMenu().popups();
    // Asserted first, because the casts below are used without a check of their own and give null
    // for a popup of another type.
    ASSERT_EQ(popups.topType(), QStringLiteral("AppPicker"));
    // Watches the model from here on, so that the change made by the next tap is checked for
    // consistency too.
    QAbstractItemModelTester tester(qobject_cast<AppPickerPopup*>(popups.top())->apps());
    EXPECT_EQ(qobject_cast<AppPickerPopup*>(popups.top())->apps()->rowCount(), 15);
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("Kalender App"))));
    // Read while the popup is still open, which shows that the switch does not wait for it to
    // close.
    EXPECT_TRUE(main.ABCalendarToggle);
    // No undoes nothing: every switch already wrote its app.
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("SCHLIESSEN"))));
    phone.advance(300);
    EXPECT_EQ(popups.count(), 0);
    EXPECT_TRUE(main.ABCalendarToggle);
    // A covered section takes no touch while a popup is up.
    ASSERT_TRUE(touch(phone, "menu_button_apps"));
    EXPECT_EQ(phone.find(QStringLiteral("menu_toggle_darkMode")), nullptr);
}

// Touches two tiles in turn and confirms, to show that the wallpaper follows the last mark and not
// the first touch.
TEST(DesignSection, APresetTileBecomesTheWallpaperOnYes)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_design");
    BackgroundHandler& background = phone.scene().backgroundHandler();
    ASSERT_TRUE(phone.tap(child(reach(phone, QStringLiteral("menu_buttonWithLable_preset")), "button")));
    phone.advance(300);
    auto* picker = qobject_cast<BGImagePickerPopup*>(phone.scene().mainMenu().popups()->top());
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->marked());
    EXPECT_EQ(picker->activeBGInt(), background.imagevalue) << "the current preset is marked";
    // The tile on show is in view, and its neighbours with it; the last one touched counts.
    const int current = background.imagevalue;
    // The tiles on both sides are needed, so this works only while the preset at the start is
    // neither the first nor the last.
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("bgImagePickerPanel_%1").arg(current + 1))));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("bgImagePickerPanel_%1").arg(current - 1))));
    EXPECT_EQ(picker->activeBGInt(), current - 1);
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("OK"))));
    phone.advance(300);
    EXPECT_EQ(background.imagevalue, current - 1);
    EXPECT_EQ(phone.scene().mainMenu().popups()->count(), 0);
}

// The display's rate is shown whole, a half going to the even neighbour.
TEST(DesignSection, TheFrequencyTextRoundsTheDisplaysRate)
{
    // The two halves tell the rule apart from ordinary rounding: 60.5 goes down to 60, where
    // rounding up would give 61, while 61.5 goes up to 62. The others are common display rates
    // just below a whole number.
    const std::pair<double, const char*> cases[] = {{59.94, "Aktuelle Frequenz: 60Hz"},
                                                    {90, "Aktuelle Frequenz: 90Hz"},
                                                    {60.5, "Aktuelle Frequenz: 60Hz"},
                                                    {61.5, "Aktuelle Frequenz: 62Hz"},
                                                    {119.88, "Aktuelle Frequenz: 120Hz"}};
    for (const auto& [rate, text] : cases)
        EXPECT_EQ(DesignSection::frequencyTextFor(rate), QString::fromLatin1(text)) << rate;
}

// The button alone only raises the question. After No the rate is still 60, and the one scene made
// is the one the phone started with.
TEST(DesignSection, NoToANewFrameRateChangesNothing)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_design");
    reach(phone, QStringLiteral("menu_button_framerate"));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("120 Hz"))));
    EXPECT_NE(phone.findText(QStringLiteral("Framerate ändern")), nullptr);
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("NEIN"))));
    phone.advance(300);
    EXPECT_EQ(phone.scene().main().framerate, 60);
    EXPECT_EQ(phone.scenesMade(), 1);
}

// Every open edit is stored first; the phone starts anew on the home screen at the new pace,
// as often as the operator likes.
TEST(DesignSection, YesToANewFrameRateSavesAndLoadsThePhoneAnew)
{
    PhoneDriver phone;
    // Starting from 60, each step is a real change. The list includes the way back to 60 and a
    // rate used before, so nothing may depend on a rate being new.
    for (const int rate : {120, 144, 60, 120}) {
        openSection(phone, "main_btn_design");
        // Set in memory without a save and different in each round, so it can appear after the
        // reload only if the profile was stored first.
        phone.scene().main().set(&MainFields::statusString, QStringLiteral("Netz %1").arg(rate));
        reach(phone, QStringLiteral("menu_button_framerate"));
        ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("%1 Hz").arg(rate))));
        ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("JA"))));
        phone.advance(300);
        // The scene is asked for afresh in each line, as the one the section was opened in has
        // been replaced.
        EXPECT_EQ(phone.scene().main().framerate, rate);
        EXPECT_EQ(phone.scene().screen().targetFrameRate(), rate);
        EXPECT_EQ(phone.scene().main().statusString, QStringLiteral("Netz %1").arg(rate));
        EXPECT_FALSE(phone.scene().main().MainMenuCanvas);
        EXPECT_FALSE(phone.scene().main().isWriting);
        EXPECT_NE(phone.find(QStringLiteral("ABSettings")), nullptr);
    }
    // The scene the phone started with and one for each of the four changes.
    EXPECT_EQ(phone.scenesMade(), 5);
}

TEST(DesignSection, AFrameRateIsNotAppliedWhenTheSaveFails)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_design");
    reach(phone, QStringLiteral("menu_button_framerate"));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("144 Hz"))));
    {
        // The limit surrounds only the confirming tap, so that the later save in this test can
        // succeed.
        FileSizeLimit full(16);
        phone.expectWarning(QStringLiteral("save"));
        ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("JA"))));
    }
    phone.advance(300);
    EXPECT_EQ(phone.scenesMade(), 1);
    EXPECT_NE(phone.findText(QStringLiteral("Speichern fehlgeschlagen!")), nullptr);
    // The menu stays open, as no new scene was loaded.
    EXPECT_TRUE(phone.scene().main().MainMenuCanvas);
    // Nor does the rate slip into the file with the next save that succeeds.
    EXPECT_EQ(phone.scene().main().framerate, 60);
    ASSERT_TRUE(phone.scene().store().SaveProfile());
    // Reads the profile back from the file, which shows that the refused 144 was not written by
    // the save just made.
    phone.restart();
    EXPECT_EQ(phone.scene().main().framerate, 60);
    EXPECT_EQ(phone.scene().screen().targetFrameRate(), 60);
}

// The adjustment takes the menu's place on screen while isWriting stays set, and its button leads
// back to the same section instead of the home screen.
TEST(DesignSection, TheStatusBarIsFittedToTheCameraOverTheMenusPlace)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_design");
    MAIN& main = phone.scene().main();
    ASSERT_TRUE(touch(phone, "menu_button_camAdjust"));
    EXPECT_FALSE(main.MainMenuCanvas);
    EXPECT_TRUE(main.CameraAdjustmentCanvas);
    EXPECT_TRUE(main.isWriting) << "the menu is not left";
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("CameraAdjustmentBtn"))));
    phone.advance(300);
    EXPECT_TRUE(main.MainMenuCanvas);
    EXPECT_NE(phone.findText(QStringLiteral("Telefon Design")), nullptr);
}
