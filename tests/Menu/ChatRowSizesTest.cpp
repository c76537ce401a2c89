// The rows of the chats list, of the chat editor and of a picture bundle as they are laid out on
// a 720 x 1600 screen, each element measured on the item the operator sees.

#include "tests/Menu/ChatMenuTouches.h"

#include "Scripts/DataPersistance/DataPersistanceManager.h"

#include <QFont>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace chat_touches;

namespace {
// The metrics at 720 x 1600 that the rows are made of.
const QSizeF row(684, 123);
const QSizeF button(342, 84.8);
const QSizeF picture(133, 133);

// One line of an expectSizes table, filled by position as name, width, height. The width has no
// opt-out: a negative one is compared like any other and fails.
struct Expected {
    const char* element; // nullptr: the row itself
    double width;
    double height; // below 0: the row's own choice
};

// Looks each element up by name beneath the row and compares its laid-out size with the table. An
// ASSERT that fails here leaves this helper alone, so the calling test still goes on to its next
// step.
void expectSizes(QQuickItem* item, std::initializer_list<Expected> table)
{
    ASSERT_NE(item, nullptr);
    for (const Expected& e : table) {
        QQuickItem* element = e.element ? child(item, e.element) : item;
        const std::string what = item->objectName().toStdString() + " " + (e.element ? e.element : "");
        ASSERT_NE(element, nullptr) << what;
        // The tolerance covers floating-point error and no more. A size snapped to whole pixels
        // fails: a quarter of the button's width is 85.5, and 86 would be reported.
        EXPECT_NEAR(element->width(), e.width, 1e-6) << what;
        if (e.height >= 0) {
            EXPECT_NEAR(element->height(), e.height, 1e-6) << what;
        }
    }
}
} // namespace

// Walks down three screens, each opened from the row just measured: chats list, chat editor,
// picture bundle. The expected sizes are written as shares of the metrics, so a failing line shows
// which proportion was lost.
TEST(ChatRowSizes, ListEditorAndBundleRowsTakeTheirSizesFromTheMetrics)
{
    // The constants above hold for this screen size alone; change one and the other must follow.
    PhoneDriver phone({.size = QSize(720, 1600)});
    auto chat = std::make_shared<ChatHistory>();
    chat->ContactName = QStringLiteral("Mara");
    ChatMessage bundle;
    bundle.state = QStringLiteral("in");
    bundle.style = QStringLiteral("pictureBundle");
    // Names of no file: the rows show their placeholders, at the same sizes.
    bundle.msgPicture = QStringLiteral("a,b");
    // One orientation for each name in msgPicture, in the same order.
    bundle.msgPictureOrientation = QStringLiteral("UP,UP");
    chat->history.push_back(bundle);
    chats(phone).push_back(chat);
    ASSERT_TRUE(phone.scene().store().SaveProfile());
    openSection(phone, "main_btn_chat");
    ASSERT_TRUE(phone.tap(reach(phone, QStringLiteral("menu_mainButton_editChats"))));

    QQuickItem* entry = phone.find(QStringLiteral("chatContact_0"));
    expectSizes(entry, {
                           {nullptr, row.width(), -1},
                           {"Image_active", picture.width() * 0.5, picture.height() * 0.5},
                           {"button_delete", button.width() * 0.25, button.height()},
                           {"Image", picture.width() * 0.4, picture.height() * 0.4},
                           {"Text_ContactName", row.width() / 2.5, -1},
                           {"button_edit", button.width() / 3, button.height()},
                       });
    ASSERT_TRUE(phone.tap(child(entry, "button_edit")));
    phone.advance(300);

    QQuickItem* message = reach(phone, QStringLiteral("menuChatMsg_0"));
    // 66.5. The active mark is a square of this side, and the arrow panel is as high but half as
    // wide, so its two arrows are squares of 33.25 that fill it from top to bottom.
    const double mark = picture.width() * 0.5;
    expectSizes(message, {
                             {nullptr, row.width(), -1},
                             {"Image_active", mark, mark},
                             {"button_inOut", button.width() * 0.25, button.height()},
                             {"Text_msg", row.width() / 2.5, -1},
                             {"button_edit", button.width() / 3, button.height()},
                             {"upDownPanel", mark / 2, mark},
                             {"btn_up", mark / 2, mark / 2},
                             {"btn_down", mark / 2, mark / 2},
                         });
    // The message's style is pictureBundle, so its editor lists the bundle's pictures as rows of
    // their own.
    ASSERT_TRUE(phone.tap(child(message, "button_edit")));
    phone.advance(300);

    QQuickItem* picked = phone.find(QStringLiteral("menu_bundlePicture_0"));
    ASSERT_NE(picked, nullptr);
    const QSizeF remove(button.width() / 3, button.height());
    const QSizeF arrows(picture.width() / 3, picture.height());
    QQuickItem* spacer = child(picked, "spacer01");
    ASSERT_NE(spacer, nullptr);
    // The gap is read from the layout that holds the spacer, as the metrics above do not include
    // it.
    const double spacing = spacer->parentItem()->property("spacing").toDouble();
    // Each spacer takes 30% of what the three fixed elements and three gaps leave of the row. The
    // fixed ones take 114 + 44.33 + 133 = 291.33 of 684, so without gaps a spacer would be 117.8
    // wide; each unit of spacing takes 0.9 off that.
    const double spacers =
        0.3 * (row.width() - (remove.width() + arrows.width() + picture.width() + 3 * spacing));
    // Unlike in the two rows before, Image_active has the full picture size here, and Image is
    // half the delete button, 57 x 42.4. The arrows share the full picture height, 66.5 each.
    expectSizes(picked, {
                            {nullptr, row.width(), -1},
                            {"Image_active", picture.width(), picture.height()},
                            {"button_delete", remove.width(), remove.height()},
                            {"Image", remove.width() / 2, remove.height() / 2},
                            {"upDownPanel", arrows.width(), arrows.height()},
                            {"btn_up", arrows.width(), arrows.height() / 2},
                            {"btn_down", arrows.width(), arrows.height() / 2},
                            {"spacer01", spacers, picture.height()},
                            {"spacer02", spacers, picture.height()},
                        });
}

// The messages' card is titled as the contact's card above it and as every other card: in the
// rows' type, written as it stands.
TEST(ChatRowSizes, TheHistoryCardIsTitledAsEveryOtherCard)
{
    PhoneDriver phone({.size = QSize(720, 1600)});
    editNewlyStoredChat(phone, QStringLiteral("Mara"));
    phone.advance(300);
    QQuickItem* contact = phone.find(QStringLiteral("menu_panel_basic"));
    QQuickItem* history = phone.find(QStringLiteral("menu_panel_history"));
    ASSERT_TRUE(contact && history);
    QQuickItem* title = child(history, "head_lable");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->property("text").toString(), QStringLiteral("Chat History"));
    const QFont font = title->property("font").value<QFont>();
    // Compares the whole font, so a different family or weight fails as well as a different size.
    EXPECT_EQ(font, child(contact, "head_lable")->property("font").value<QFont>());
    EXPECT_EQ(font.pixelSize(), 36) << "36.45, whole pixels";
    EXPECT_EQ(font.capitalization(), QFont::MixedCase);
    // A missing headPanel gives -1, which fails the comparison instead of reading through a null
    // pointer.
    EXPECT_EQ(child(history, "headPanel") ? child(history, "headPanel")->height() : -1, 106);
}
