// The menu's rows, panels and popups as they are laid out on a 720 x 1600 screen, measured on
// the items the operator sees.

#include "tests/Menu/ChatMenuTouches.h"

#include "Scripts/Menu/ChatListSection.h"
#include "Scripts/Menu/ChatSection.h"
#include "Scripts/Menu/ContactSection.h"
#include "Scripts/Menu/DesignSection.h"
#include "Scripts/Menu/MainMenu.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Menu/PopupHost.h"
#include "Scripts/Shell/BackgroundHandler.h"

#include <QFont>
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

TEST(MenuSizes, CardTitlesSwitchesAndChoicesKeepTheRowMeasures)
{
    PhoneDriver phone({.size = screen});
    openSection(phone, "main_btn_status");
    // A card's title is as large as its rows' texts and written as it stands.
    QQuickItem* card = phone.find(QStringLiteral("menu_panel_toggle_time"));
    ASSERT_NE(card, nullptr);
    const QFont title = child(card, "head_lable")->property("font").value<QFont>();
    EXPECT_EQ(title.pixelSize(), 36) << "36.45, whole pixels";
    EXPECT_EQ(title.capitalization(), QFont::MixedCase);
    // Switches are square, in a collapsible card's title and in the rows alike.
    EXPECT_EQ(sizeOf(child(card, "menu_toggle")), QSizeF(53, 53));
    EXPECT_EQ(sizeOf(child(reach(phone, QStringLiteral("menu_toggle_bigClock")), "menu_toggle")),
              QSizeF(53, 53));
    phone.tap(phone.find(QStringLiteral("btn_back")));
    phone.advance(300);

    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_design"))));
    phone.advance(300);

    // Two choices are nine tenths of a row button each; three share the row less their spacing.
    QQuickItem* two = reach(phone, QStringLiteral("menu_button_colorTheme"));
    for (const char* button : {"button_one", "button_two"}) {
        EXPECT_NEAR(sizeOf(drawnOn(two, button)).width(), 342 * 0.9, 1e-9) << button;
        EXPECT_NEAR(sizeOf(drawnOn(two, button)).height(), 84.8 * 0.9, 1e-9) << button;
    }
    QQuickItem* three = reach(phone, QStringLiteral("menu_button_framerate"));
    QQuickItem* first = drawnOn(three, "button_one");
    QQuickItem* second = drawnOn(three, "button_two");
    ASSERT_TRUE(first && second);
    const double spacing = second->x() - first->x() - first->width();
    EXPECT_GT(spacing, 0);
    EXPECT_NEAR(first->width(), (three->width() - 2 * spacing) / 3 * 0.9, 1e-9);
    EXPECT_NEAR(first->height(), 84.8 * 0.9, 1e-9);

    // A question: its text and its buttons are rows of the card.
    ASSERT_TRUE(phone.tap(second));
    phone.advance(300);
    ASSERT_EQ(phone.scene().mainMenu().popups()->topType(), QStringLiteral("YNPopup"));
    QQuickItem* popup = phone.find(QStringLiteral("popupCard"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->width(), 684);
    EXPECT_EQ(sizeOf(drawnOn(popup, "head_lable")), QSizeF(684, 106));
    EXPECT_EQ(sizeOf(drawnOn(popup, "Menu_text")), QSizeF(684, 123));
    EXPECT_EQ(sizeOf(drawnOn(popup, "Menu_btns")), QSizeF(684, 123));
    QQuickItem* yes = drawnOn(popup, "menu_button_Y");
    EXPECT_EQ(sizeOf(yes), QSizeF(342, 123));
    EXPECT_NEAR(sizeOf(child(yes, "button")).width(), 307.8, 1e-9);
    EXPECT_NEAR(sizeOf(child(yes, "button")).height(), 76.32, 1e-9);
    EXPECT_EQ(drawnOn(popup, "Menu_text")->property("font").value<QFont>().pixelSize(), 40);
    EXPECT_EQ(child(child(yes, "button"), "Text")->property("font").value<QFont>().pixelSize(), 36);
}

TEST(MenuSizes, ChatButtonsColourSteppersAndWallpaperTilesKeepTheirMeasures)
{
    PhoneDriver phone({.size = screen});
    openSection(phone, "main_btn_chat");
    for (const char* button :
         {"menu_mainButton_newChat", "menu_mainButton_newChats", "menu_mainButton_editChats"})
        EXPECT_EQ(sizeOf(reach(phone, QString::fromLatin1(button))), QSizeF(684, 106)) << button;

    // A stepper is half the row less the row layout's spacing and paddings, 45 in all; an arrow
    // a quarter of it less the stepper's spacing of 15, and nine tenths of its height.
    QQuickItem* steppers = reach(phone, QStringLiteral("colorPickerPanel"));
    EXPECT_EQ(sizeOf(steppers), QSizeF(684, 123));
    for (const char* panel : {"btn_inPanel", "btn_outPanel"}) {
        QQuickItem* stepper = drawnOn(steppers, panel);
        EXPECT_EQ(sizeOf(stepper), QSizeF(297, 123)) << panel;
        for (const char* arrow : {"btn_back", "btn_forward"}) {
            EXPECT_NEAR(sizeOf(drawnOn(stepper, arrow)).width(), 297 * 0.25 - 15, 1e-9) << panel << arrow;
            EXPECT_NEAR(sizeOf(drawnOn(stepper, arrow)).height(), 123 * 0.9, 1e-9) << panel << arrow;
        }
    }
    // The steppers fill their row, so no line runs along their foot: the card goes on below
    // them as it is a few pixels further down.
    {
        const QImage shot = phone.grab();
        const QRectF stepper = drawnOn(steppers, "btn_inPanel")->mapRectToScene(QRectF(0, 0, 297, 123));
        const int x = int(stepper.center().x());
        const int foot = int(stepper.bottom());
        for (int y = foot; y < foot + 3; ++y)
            EXPECT_EQ(shot.pixelColor(x, y), shot.pixelColor(x, foot + 6))
                << "a line " << y - foot << " below the steppers";
    }
    // The arrows still step.
    const int before = phone.scene().main().outBubbleColor;
    ASSERT_TRUE(phone.tap(drawnOn(drawnOn(steppers, "btn_outPanel"), "btn_forward")));
    EXPECT_EQ(phone.scene().main().outBubbleColor, before + 1);
    phone.tap(phone.find(QStringLiteral("btn_back")));
    phone.advance(300);

    // A wallpaper tile shows its picture at the picture's own size, centred, and the marked
    // one its check mark in its lower right corner.
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_design"))));
    phone.advance(300);
    ASSERT_TRUE(phone.tap(child(reach(phone, QStringLiteral("menu_buttonWithLable_preset")), "button")));
    phone.advance(300);
    const int marked = phone.scene().backgroundHandler().imagevalue;
    QQuickItem* tile = phone.find(QStringLiteral("bgImagePickerPanel_%1").arg(marked));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(sizeOf(tile), QSizeF(327, 180));
    QQuickItem* picture = drawnOn(tile, "Image");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(sizeOf(picture), QSizeF(1080, 2400));
    const QPointF middle = picture->mapToItem(tile, QPointF(540, 1200));
    EXPECT_NEAR(middle.x(), 327 / 2.0, 1e-9);
    EXPECT_NEAR(middle.y(), 90, 1e-9);
    QQuickItem* check = drawnOn(tile, "activeImage");
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->isVisible());
    EXPECT_EQ(sizeOf(check), QSizeF(72, 72));
    EXPECT_EQ(check->mapToItem(tile, QPointF(72, 72)), QPointF(327, 180));
    QQuickItem* neighbour = phone.find(QStringLiteral("bgImagePickerPanel_%1").arg(marked ^ 1));
    ASSERT_NE(neighbour, nullptr);
    EXPECT_FALSE(drawnOn(neighbour, "activeImage")->isVisible());
}

// Inside a popup the rows are a row wide, as in a section's card, at every screen size: the
// panel under the title, each row, a name field and the switches that share a row's width.
TEST(MenuSizes, RowsInsidePopupsAreARowWide)
{
    struct Case {
        const char* section;
        std::function<void(MainMenu&)> open;
        const char* row;
    } cases[] = {
        {"main_btn_contacts", [](MainMenu& m) { m.contacts()->askDeleteCalls(); }, "Menu_text"},
        {"main_btn_chat", [](MainMenu& m) { m.chats()->newChat(); }, "menu_inputField_newName"},
        {"main_btn_chat", [](MainMenu& m) { m.chats()->fillChats(); }, "menu_toggle_pictures"},
        {"main_btn_contacts", [](MainMenu& m) { m.contacts()->newContact(); }, "menu_inputField_newName"},
        {"main_btn_contacts", [](MainMenu& m) { m.contacts()->fillContacts(); }, "menu_toggle_pictures"},
        {"main_btn_contacts", [](MainMenu& m) { m.contacts()->fillCalls(); }, "menu_inputField_name"},
        {"main_btn_chat", [](MainMenu& m) { m.chatOptions()->addColor(); }, "menu_slider_r"},
    };
    for (const QSize size : {QSize(720, 1600), QSize(1080, 2400)}) {
        const double row = size.width() - size.width() / 20;
        for (const Case& c : cases) {
            PhoneDriver phone({.size = size});
            openSection(phone, c.section);
            c.open(phone.scene().mainMenu());
            phone.advance(300);
            const std::string type = phone.scene().mainMenu().popups()->topType().toStdString() + " at " +
                                     std::to_string(size.width());
            QQuickItem* card = phone.find(QStringLiteral("popupCard"));
            ASSERT_NE(card, nullptr) << type;
            EXPECT_EQ(sizeOf(drawnOn(card, "infoPanel")).width(), row) << type;
            QQuickItem* named = drawnOn(card, c.row);
            EXPECT_EQ(sizeOf(named).width(), row) << type << " " << c.row;
            if (QQuickItem* field = child(named, "panel_right")) {
                EXPECT_NEAR(field->width(), row / 3 * 1.8, 1e-9) << type;
            }
        }
    }

    // The message editor's four kinds share the row less their spacing.
    using namespace chat_touches;
    PhoneDriver phone({.size = screen});
    editNewlyStoredChat(phone, QStringLiteral("Mara"));
    ASSERT_TRUE(phone.tap(addMsgButton(phone)));
    ASSERT_TRUE(phone.tap(child(phone.find(QStringLiteral("menuChatMsg_0")), "button_edit")));
    phone.advance(300);
    QQuickItem* kinds = drawnOn(phone.find(QStringLiteral("popupCard")), "menu_button_msgStyle");
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->width(), 684);
    QQuickItem* first = drawnOn(kinds, "button_one");
    QQuickItem* second = drawnOn(kinds, "button_two");
    ASSERT_TRUE(first && second);
    const double spacing = second->x() - first->x() - first->width();
    EXPECT_NEAR(first->width(), (684 - 3 * spacing) / 4 * 0.9, 1e-9);
    EXPECT_NEAR(first->width(), 143.775, 1e-9) << "a spacing of 15";
}
