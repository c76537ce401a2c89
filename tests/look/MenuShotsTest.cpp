// Screenshots of the operator menu's sections and popups in both designs and sizes, for looking
// at. They are written only when KESTRUNE_SCREENSHOTS names a folder.

#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Menu/MainMenu.h"

#include "tests/look/ShotSheet.h"
#include <QDir>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;

namespace {
// Opens the operator menu by its home screen icon, goes on to a section or popup, and gives the
// list of such scenes to takeShots. A scene mostly runs open with the name of a section button,
// then scrolls, sets values or calls the section's own method for a popup. Order matters because
// opening the menu reads the stored profile again: values in memory are set after open, while
// profiles that should be listed are saved before it. The waits between steps let one screen come
// up before something on it is looked for.
void open(PhoneDriver& p, const char* button = nullptr)
{
    p.tap(p.find(QStringLiteral("ABSettings")));
    p.advance(300);
    // Without a button the menu stays on its main page, which lets a caller set values before it
    // enters a section.
    if (button) {
        p.tap(p.find(QString::fromLatin1(button)));
        p.advance(300);
    }
}

// Each round drags from 70 % of the window's height up to 30 %, which moves the page down. In a
// window 2400 high that is from 1680 to 720, or 960 per round. The wait lets the movement run out,
// so that the next drag does not catch a page still in motion.
void scrollDown(PhoneDriver& p, int times)
{
    for (int i = 0; i < times; ++i) {
        p.dragFrom(QPointF(p.window().width() / 2.0, p.window().height() * 0.7),
                   QPointF(0, -p.window().height() * 0.4), 12);
        p.advance(800);
    }
}

// Entries whose names end in "-end" ask for several drags to get to the bottom of a page. A
// section that grows may need more of them.
const Shot shots[] = {
    {"menu-main", [](PhoneDriver& p) { open(p); }},
    {"menu-status", [](PhoneDriver& p) { open(p, "main_btn_status"); }},
    {"menu-status-end",
     [](PhoneDriver& p) {
         open(p, "main_btn_status");
         scrollDown(p, 4);
     }},
    {"menu-call", [](PhoneDriver& p) { open(p, "main_btn_call"); }},
    {"menu-call-picture",
     [](PhoneDriver& p) {
         open(p, "main_btn_call");
         // Set after open, because the profile read on opening would put the stored value back.
         p.scene().main().set(&MainFields::icActiveprofilePicture, true);
         scrollDown(p, 1);
     }},
    {"menu-call-end",
     [](PhoneDriver& p) {
         open(p, "main_btn_call");
         scrollDown(p, 4);
     }},
    {"menu-design", [](PhoneDriver& p) { open(p, "main_btn_design"); }},
    {"menu-design-middle",
     [](PhoneDriver& p) {
         open(p, "main_btn_design");
         scrollDown(p, 2);
     }},
    {"menu-design-end",
     [](PhoneDriver& p) {
         open(p, "main_btn_design");
         // Changed with the section already open and before the scrolling, so that the drags run
         // over the page as this value leaves it.
         p.scene().main().set(&MainFields::lockscreenValue, 1);
         scrollDown(p, 5);
     }},
    {"menu-chat", [](PhoneDriver& p) { open(p, "main_btn_chat"); }},
    {"menu-info", [](PhoneDriver& p) { open(p, "main_btn_info"); }},
    {"menu-profiles", [](PhoneDriver& p) { open(p, "main_btn_profiles"); }},
    {"menu-profile-create",
     [](PhoneDriver& p) {
         open(p, "main_btn_profiles");
         p.tap(p.find(QStringLiteral("menu_mainButton_newProfile")));
     }},
    {"menu-popup-apps",
     [](PhoneDriver& p) {
         open(p, "main_btn_design");
         // Popups like this one are opened through the section's method, so the button for it need
         // not be scrolled into view.
         p.scene().mainMenu().design()->openApps();
     }},
    {"menu-popup-wallpaper",
     [](PhoneDriver& p) {
         open(p, "main_btn_design");
         p.scene().mainMenu().design()->openPresets();
     }},
    {"menu-popup-color",
     [](PhoneDriver& p) {
         open(p, "main_btn_chat");
         p.scene().mainMenu().chatOptions()->addColor();
     }},
    {"menu-contacts", [](PhoneDriver& p) { open(p, "main_btn_contacts"); }},
    {"menu-popup-contact",
     [](PhoneDriver& p) {
         open(p, "main_btn_contacts");
         p.scene().mainMenu().contacts()->newContact();
     }},
    {"menu-popup-contacts",
     [](PhoneDriver& p) {
         open(p, "main_btn_contacts");
         p.scene().mainMenu().contacts()->fillContacts();
     }},
    {"menu-popup-calls",
     [](PhoneDriver& p) {
         open(p, "main_btn_contacts");
         p.scene().mainMenu().contacts()->fillCalls();
     }},
    {"menu-popup-calls-multiple",
     [](PhoneDriver& p) {
         open(p, "main_btn_contacts");
         p.scene().mainMenu().contacts()->fillCalls();
         // The popup needs time to come up before its text can be found and tapped.
         p.advance(300);
         p.tap(p.findText(QStringLiteral("Mehrere Kontakte")));
         p.advance(300);
         // The drag starts on a control inside the popup, so that it moves the popup's content and
         // not the page behind it. It covers 30 % of the window's height, 720 of 2400.
         p.drag(p.find(QStringLiteral("menu_button_switch")), QPointF(0, -p.window().height() * 0.3), 12);
     }},
    {"menu-popup-apps-end",
     [](PhoneDriver& p) {
         open(p, "main_btn_design");
         p.scene().mainMenu().design()->openApps();
         p.advance(300);
         // As with the calls popup, the drag begins on an item of the popup itself, here one of
         // its toggles.
         p.drag(p.find(QStringLiteral("menu_toggle_calender")), QPointF(0, -p.window().height() * 0.3), 12);
         p.advance(800);
     }},
    {"menu-popup-delete-contacts",
     [](PhoneDriver& p) {
         open(p, "main_btn_contacts");
         p.scene().mainMenu().contacts()->askDeleteContacts();
     }},
    {"menu-profile-load",
     [](PhoneDriver& p) {
         // Three folders are made, but a profile is saved in only two of them below. "Probe" stays
         // a bare folder, so the shot also shows how the list treats one.
         for (const char* id : {"Dreh 1", "Werbung", "Probe"})
             QDir().mkpath(p.path(QString::fromLatin1(id)));
         p.scene().store().SaveProfile();
         for (const char* id : {"Dreh 1", "Werbung"}) {
             // Saving writes to the selected profile, so the id is changed first. After the loop
             // "Werbung" is the current one.
             p.scene().store().ChangeSelectedProfileID(QString::fromLatin1(id));
             p.scene().store().SaveProfile();
         }
         open(p, "main_btn_profiles");
         p.tap(p.find(QStringLiteral("menu_mainButton_loadProfile")));
     }},
    // Every collapsible card open, with long texts in the fields.
    {"menu-status-all-open",
     [](PhoneDriver& p) {
         // Opening the menu reads the stored profile again, so the values are set once it is open.
         open(p);
         // A reference to the phone's own MAIN; a copy would take the values without the screens
         // seeing them.
         MAIN& main = p.scene().main();
         for (bool MainFields::*toggle : {&MainFields::dateToggle, &MainFields::inboxMessageToggle,
                                          &MainFields::inboxCallToggle, &MainFields::statusStringToggle})
             main.set(toggle, true);
         main.set(&MainFields::inboxMessageValue, 17);
         main.set(&MainFields::inboxCallValue, 3);
         main.set(&MainFields::dateString, QStringLiteral("Mittwoch, 24. September 2025"));
         main.set(&MainFields::statusString, QStringLiteral("Telekommunikation Nordwest"));
         // The section is entered by hand, not by open's second argument, because the values above
         // have to be set between opening the menu and entering it.
         p.tap(p.find(QStringLiteral("main_btn_status")));
         p.advance(300);
         scrollDown(p, 2);
     }},
    {"menu-call-long-name",
     [](PhoneDriver& p) {
         open(p);
         MAIN& main = p.scene().main();
         // The name and number go in after the menu is open and before the section is entered, for
         // the same reason as in the status scene.
         main.set(&MainFields::incomingCallName, QStringLiteral("Maximiliane von Hohenstein-Bergmann"));
         main.set(&MainFields::incomingCallNumber, QStringLiteral("+49 170 12345678"));
         p.tap(p.find(QStringLiteral("main_btn_call")));
         p.advance(300);
         scrollDown(p, 1);
     }},
    {"menu-chat-colours",
     [](PhoneDriver& p) {
         open(p, "main_btn_chat");
         scrollDown(p, 3);
     }},
    {"menu-info-end",
     [](PhoneDriver& p) {
         open(p, "main_btn_info");
         scrollDown(p, 2);
     }},
    // A profile of a long name is current, so that it can be deleted.
    {"menu-profile-delete",
     [](PhoneDriver& p) {
         // The profile in use is saved first, then the long-named one is selected and saved. That
         // leaves two on disk, with the one to delete as the current one when the menu opens.
         p.scene().store().SaveProfile();
         p.scene().store().ChangeSelectedProfileID(QStringLiteral("Werbespot Herbstkampagne 2025"));
         p.scene().store().SaveProfile();
         open(p, "main_btn_profiles");
         p.tap(p.find(QStringLiteral("menu_mainButton_deleteProfile")));
     }},
    {"menu-profile-load-many",
     [](PhoneDriver& p) {
         p.scene().store().SaveProfile();
         // Saves "Drehtag 1 Innenaufnahmen Studio B" up to number 14. With the profile saved
         // before the loop that makes fifteen, enough to show a long list.
         for (int i = 1; i <= 14; ++i) {
             p.scene().store().ChangeSelectedProfileID(
                 QStringLiteral("Drehtag %1 Innenaufnahmen Studio B").arg(i));
             p.scene().store().SaveProfile();
         }
         open(p, "main_btn_profiles");
         p.tap(p.find(QStringLiteral("menu_mainButton_loadProfile")));
     }},
    {"menu-popup-panel",
     [](PhoneDriver& p) {
         open(p);
         // The panel is shown by its name on top of the main page, with no section opened first.
         p.scene().mainMenu().ShowMenu(QStringLiteral("PopupPanel"), true);
     }},
    {"menu-popup-framerate",
     [](PhoneDriver& p) {
         open(p, "main_btn_design");
         // This popup comes up in answer to choosing a rate, so the shot makes the choice instead
         // of calling a method that opens it.
         p.scene().mainMenu().design()->chooseFramerate(120);
     }},
};
} // namespace

TEST(MenuShots, EverySectionAndPopupInBothDesignsAndSizes)
{
    // An empty name means no pictures are wanted; the skip then ends the test before a phone is
    // built.
    const QString folder = shotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set KESTRUNE_SCREENSHOTS to a folder to write them";
    takeShots(folder, shots);
}
