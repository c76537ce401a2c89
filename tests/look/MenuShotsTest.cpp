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
void open(PhoneDriver& p, const char* button = nullptr)
{
    p.tap(p.find(QStringLiteral("ABSettings")));
    p.advance(300);
    if (button) {
        p.tap(p.find(QString::fromLatin1(button)));
        p.advance(300);
    }
}

void scrollDown(PhoneDriver& p, int times)
{
    for (int i = 0; i < times; ++i) {
        p.dragFrom(QPointF(p.window().width() / 2.0, p.window().height() * 0.7),
                   QPointF(0, -p.window().height() * 0.4), 12);
        p.advance(800);
    }
}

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
         p.advance(300);
         p.tap(p.findText(QStringLiteral("Mehrere Kontakte")));
         p.advance(300);
         p.drag(p.find(QStringLiteral("menu_button_switch")), QPointF(0, -p.window().height() * 0.3), 12);
     }},
    {"menu-popup-apps-end",
     [](PhoneDriver& p) {
         open(p, "main_btn_design");
         p.scene().mainMenu().design()->openApps();
         p.advance(300);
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
         for (const char* id : {"Dreh 1", "Werbung", "Probe"})
             QDir().mkpath(p.path(QString::fromLatin1(id)));
         p.scene().store().SaveProfile();
         for (const char* id : {"Dreh 1", "Werbung"}) {
             p.scene().store().ChangeSelectedProfileID(QString::fromLatin1(id));
             p.scene().store().SaveProfile();
         }
         open(p, "main_btn_profiles");
         p.tap(p.find(QStringLiteral("menu_mainButton_loadProfile")));
     }},
    {"menu-popup-framerate",
     [](PhoneDriver& p) {
         open(p, "main_btn_design");
         p.scene().mainMenu().design()->chooseFramerate(120);
     }},
};
} // namespace

TEST(MenuShots, EverySectionAndPopupInBothDesignsAndSizes)
{
    const QString folder = shotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set KESTRUNE_SCREENSHOTS to a folder to write them";
    takeShots(folder, shots);
}
