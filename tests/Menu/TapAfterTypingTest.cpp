// A touch on a control of the menu acts at once, however recently a field of the same screen was
// typed into: in every section and popup with a text field.

#include "tests/Menu/ChatMenuTouches.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Menu/MainMenu.h"
#include "Scripts/Menu/ProfileSection.h"

#include <QQuickWindow>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace chat_touches;

namespace {
// What the control shows: a switch's state, or the choice of a row of choices.
QString stateOf(QQuickItem* control)
{
    if (QQuickItem* knob = child(control, "menu_toggle"))
        return knob->property("checked").toString();
    return control ? control->property("active").toString() : QString();
}

void openChatEditor(PhoneDriver& phone)
{
    openSection(phone, "main_btn_chat");
    newChat(phone, QStringLiteral("Mara"));
}

void openMessageEditor(PhoneDriver& phone)
{
    openChatEditor(phone);
    ASSERT_TRUE(phone.tap(addMsgButton(phone)));
    ASSERT_TRUE(phone.tap(child(phone.find(QStringLiteral("menuChatMsg_0")), "button_edit")));
}

// The Status section with the card of the field open.
void openStatusCard(PhoneDriver& phone, const char* card)
{
    openSection(phone, "main_btn_status");
    ASSERT_TRUE(phone.tap(child(reach(phone, QString::fromLatin1(card)), "menu_toggle")));
    phone.advance(300);
}

// The Design section with the lock screen's code, whose field shows only then.
void openLockCode(PhoneDriver& phone)
{
    openSection(phone, "main_btn_design");
    reach(phone, QStringLiteral("menu_button_ls"));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("Code"))));
    phone.advance(300);
}

void openPopup(PhoneDriver& phone, const char* section, const char* button)
{
    openSection(phone, section);
    ASSERT_TRUE(phone.tap(reach(phone, QString::fromLatin1(button))));
    phone.advance(300);
}

// A finger on a touch screen: press and release where the item is, a frame apart.
void touchTap(PhoneDriver& phone, QQuickItem* item)
{
    static QPointingDevice* const screen = QTest::createTouchDevice();
    ASSERT_NE(item, nullptr);
    phone.advance(0);
    const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::touchEvent(&phone.window(), screen).press(0, at);
    phone.advance(16);
    QTest::touchEvent(&phone.window(), screen).release(0, at);
    phone.advance(16);
}
} // namespace

TEST(TapAfterTyping, TheFirstTouchOnASwitchActs)
{
    struct Case {
        const char* screen;
        std::function<void(PhoneDriver&)> open;
        const char* field;   // the row of the field typed into
        const char* control; // the row touched right after
        const char* part;    // the part of it touched, by name or caption, or null for its middle
    };
    const Case cases[] = {
        {"new profile",
         [](PhoneDriver& p) {
             openSection(p, "main_btn_profiles");
             ASSERT_TRUE(p.tap(p.find(QStringLiteral("menu_mainButton_newProfile"))));
             p.advance(300);
         },
         "menu_inputField_newProfileName", "menu_toggle_keepData", nullptr},
        {"caller's name", [](PhoneDriver& p) { openSection(p, "main_btn_call"); }, "menu_if_name",
         "menu_toggle_vibration", nullptr},
        {"caller's number", [](PhoneDriver& p) { openSection(p, "main_btn_call"); }, "menu_if_number",
         "menu_toggle_vibration", nullptr},
        {"date", [](PhoneDriver& p) { openStatusCard(p, "menu_panel_toggle_date"); }, "menu_inputField_date",
         "menu_panel_toggle_date", "menu_toggle"},
        {"carrier", [](PhoneDriver& p) { openStatusCard(p, "menu_panel_toggle_company"); },
         "menu_inputField_company", "menu_panel_toggle_company", "menu_toggle"},
        {"new chat", [](PhoneDriver& p) { openPopup(p, "main_btn_chat", "menu_mainButton_newChat"); },
         "menu_inputField_newName", "menu_toggle_autoChat", nullptr},
        {"chat editor", openChatEditor, "menu_inputField_name", "menu_toggle_autotype", nullptr},
        {"message text", openMessageEditor, "menu_textField_msgText", "menu_button_msgStyle", "Voice"},
        {"message time", openMessageEditor, "menu_inputField_time", "menu_button_msgStyle", "Voice"},
        {"call list", [](PhoneDriver& p) { openPopup(p, "main_btn_contacts", "menu_mainButton_newCalls"); },
         "menu_inputField_name", "menu_button_switch", "Mehrere Kontakte"},
        {"lock code", openLockCode, "menu_inputField_lsCode", "menu_button_ls", "Slider"},
    };
    for (const bool touchScreen : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(c.screen);
            SCOPED_TRACE(touchScreen ? "touch screen" : "mouse");
            PhoneDriver phone;
            // The message editor's time row shows only with message times on.
            phone.scene().main().set(&MainFields::showMsgTime, true);
            ASSERT_TRUE(phone.scene().store().SaveProfile());
            const auto tap = [&](QQuickItem* item) {
                if (touchScreen)
                    touchTap(phone, item);
                else
                    ASSERT_TRUE(phone.tap(item));
            };
            c.open(phone);
            QQuickItem* row = reach(phone, QString::fromLatin1(c.field));
            QQuickItem* field = child(row, "inputField");
            if (!field)
                field = row;
            tap(field);
            typeText(phone, QStringLiteral("Zwei"));
            ASSERT_TRUE(field->hasActiveFocus());
            QQuickItem* control = reach(phone, QString::fromLatin1(c.control));
            const QString before = stateOf(control);
            QQuickItem* part = control;
            if (c.part && !(part = child(control, c.part)))
                part = phone.findText(QString::fromUtf8(c.part));
            tap(part);
            phone.advance(300);
            EXPECT_NE(stateOf(phone.find(QString::fromLatin1(c.control))), before);
        }
}

// A field that goes out of sight lets go of the keys: what is typed next changes nothing unseen.
TEST(TapAfterTyping, AFieldThatHidesTakesNoMoreKeys)
{
    {
        SCOPED_TRACE("lock code hidden by the slider");
        PhoneDriver phone;
        openLockCode(phone);
        ASSERT_TRUE(phone.tap(child(reach(phone, QStringLiteral("menu_inputField_lsCode")), "inputField")));
        typeText(phone, QStringLiteral("4711"));
        const QString code = phone.scene().main().lsPassword;
        ASSERT_TRUE(code.endsWith(QStringLiteral("4711")));
        ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("Slider"))));
        phone.advance(300);
        typeText(phone, QStringLiteral("99"));
        EXPECT_EQ(phone.scene().main().lsPassword, code);
    }
    {
        SCOPED_TRACE("new profile's name after the create");
        PhoneDriver phone;
        openSection(phone, "main_btn_profiles");
        ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_mainButton_newProfile"))));
        phone.advance(300);
        ASSERT_TRUE(
            phone.tap(child(reach(phone, QStringLiteral("menu_inputField_newProfileName")), "inputField")));
        typeText(phone, QStringLiteral("Zwei"));
        ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("profile_btn_save"))));
        phone.advance(300);
        typeText(phone, QStringLiteral("Drei"));
        EXPECT_EQ(phone.scene().mainMenu().profile()->newProfileName(), QString());
    }
}
