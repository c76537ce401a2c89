// The menu's rows, panels and popups as they are laid out on a 720 x 1600 screen, measured on
// the items the operator sees.

#include "tests/Menu/MenuTouches.h"

#include "Scripts/Menu/ChatSection.h"
#include "Scripts/Menu/ContactSection.h"
#include "Scripts/Menu/DesignSection.h"
#include "Scripts/Menu/MainMenu.h"

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;
using namespace menu_touches;

namespace {
const QSize screen(720, 1600);

QSizeF sizeOf(QQuickItem* item)
{
    return item ? item->size() : QSizeF(-1, -1);
}

// A popup's rows are the card's by drawing, not by making: they are found among the items drawn
// on it.
QQuickItem* drawnOn(QQuickItem* item, const char* name)
{
    if (!item)
        return nullptr;
    for (QQuickItem* under : item->childItems()) {
        if (under->objectName() == QLatin1String(name))
            return under;
        if (QQuickItem* found = drawnOn(under, name))
            return found;
    }
    return nullptr;
}
} // namespace

TEST(MenuSizes, RowsPanelsAndButtonsTakeTheirSizesFromTheMetrics)
{
    PhoneDriver phone({.size = screen});
    openMenu(phone);
    // The bottom buttons are as wide as the section buttons.
    EXPECT_EQ(sizeOf(phone.find(QStringLiteral("main_btn_info"))), QSizeF(684, 106));
    EXPECT_EQ(sizeOf(phone.find(QStringLiteral("main_btn_profiles"))), QSizeF(684, 106));
    EXPECT_EQ(sizeOf(phone.find(QStringLiteral("main_btn_save"))), QSizeF(684, 106));

    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_status"))));
    phone.advance(300);
    QQuickItem* time = phone.find(QStringLiteral("menu_panel_toggle_time"));
    EXPECT_EQ(sizeOf(child(time, "headPanel")).height(), 106);
    QQuickItem* picker = phone.find(QStringLiteral("menu_time"));
    EXPECT_EQ(sizeOf(picker), QSizeF(684, 246));
    QQuickItem* hours = child(picker, "ScrollView_hours");
    EXPECT_EQ(sizeOf(hours), QSizeF(171, 123));
    ASSERT_NE(hours, nullptr);
    EXPECT_DOUBLE_EQ(hours->property("slot").toDouble(), 41) << "three slots in view";
    EXPECT_EQ(sizeOf(reach(phone, QStringLiteral("menu_slider_battery"))), QSizeF(684, 246));
    phone.tap(phone.find(QStringLiteral("btn_back")));
    phone.advance(300);

    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_call"))));
    phone.advance(300);
    QQuickItem* field = child(reach(phone, QStringLiteral("menu_if_name")), "panel_right");
    EXPECT_NEAR(sizeOf(field).width(), 684 / 3.0 * 1.8, 1e-9);
    EXPECT_NEAR(sizeOf(field).height(), 84.8, 1e-9);
    phone.tap(phone.find(QStringLiteral("btn_back")));
    phone.advance(300);

    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_design"))));
    phone.advance(300);
    QQuickItem* preview = child(reach(phone, QStringLiteral("menu_picture_BG")), "image_picture");
    EXPECT_EQ(sizeOf(preview), QSizeF(266, 266)) << "twice the picture row's button";
}

TEST(MenuSizes, PopupsKeepTheirCardsWithinTheirOwnHeight)
{
    struct Case {
        const char* section;
        std::function<void(MainMenu&)> open;
        double height;       // the popup's own height
        double scrollHeight; // its scrolling rows, or 0
    } cases[] = {
        {"main_btn_design", [](MainMenu& m) { m.design()->openApps(); }, 1600 - 200, 533},
        {"main_btn_design", [](MainMenu& m) { m.design()->openPresets(); }, 1600 - 200, 533},
        {"main_btn_contacts", [](MainMenu& m) { m.contacts()->newContact(); }, 1600 - 160, 0},
        {"main_btn_contacts", [](MainMenu& m) { m.contacts()->fillContacts(); }, 1600 - 160, 0},
        {"main_btn_chat", [](MainMenu& m) { m.chatOptions()->addColor(); }, 1600 - 160, 0},
        {"main_btn_contacts", [](MainMenu& m) { m.contacts()->fillCalls(); }, 1600 - 80, 1600 / 1.5},
    };
    for (const Case& c : cases) {
        PhoneDriver phone({.size = screen});
        openSection(phone, c.section);
        c.open(phone.scene().mainMenu());
        phone.advance(300);
        const std::string type = phone.scene().mainMenu().popups()->topType().toStdString();
        QQuickItem* card = phone.find(QStringLiteral("popupCard"));
        ASSERT_NE(card, nullptr) << type;
        QQuickItem* box = child(card->parentItem(), "popup");
        EXPECT_DOUBLE_EQ(sizeOf(box).height(), c.height) << type;
        EXPECT_EQ(card->width(), 684) << type;
        EXPECT_LE(card->height(), c.height) << type;
        const QRectF onScreen = card->mapRectToScene(QRectF(QPointF(), card->size()));
        EXPECT_TRUE(QRectF(QPointF(), QSizeF(screen)).contains(onScreen)) << type;
        if (c.scrollHeight > 0) {
            EXPECT_NEAR(sizeOf(drawnOn(card, "Scroll View")).height(), c.scrollHeight, 1e-9) << type;
        }
        // Its Yes and No are on the card.
        QQuickItem* buttons = drawnOn(card, "Menu_btns");
        ASSERT_NE(buttons, nullptr) << type;
        EXPECT_LE(buttons->mapToItem(card, QPointF(0, buttons->height())).y(), card->height()) << type;
        if (type == "BGImagePicker") {
            EXPECT_EQ(sizeOf(drawnOn(card, "bgImagePickerPanel_0")), QSizeF(327, 180))
                << "half the scroll view wide, a quarter of the screen's width high";
        }
    }
}
