// A chat prepared by touch alone from an empty data folder, with every kind of message, and
// played in a take after the phone has started anew.

#include "tests/Menu/ChatMenuTouches.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/EmojiSheet.h"

#include <gtest/gtest.h>

using namespace testing_support;
using namespace chat_touches;

namespace {
void editRow(PhoneDriver& phone, int row)
{
    ASSERT_TRUE(phone.tap(child(reach(phone, QStringLiteral("menuChatMsg_%1").arg(row)), "button_edit")));
}

void tapText(PhoneDriver& phone, const char* text)
{
    ASSERT_TRUE(phone.tap(phone.findText(QString::fromUtf8(text))));
    phone.advance(100);
}

void rowButton(PhoneDriver& phone, int row, const char* button)
{
    ASSERT_TRUE(phone.tap(child(reach(phone, QStringLiteral("menuChatMsg_%1").arg(row)), button)));
}

void retype(PhoneDriver& phone, const char* field, const QString& text)
{
    QQuickItem* input = child(phone.find(QString::fromLatin1(field)), "inputField");
    clearField(phone, input);
    typeInto(phone, input, text);
}
} // namespace

TEST(ChatPreparation, AChatMadeByTouchPlaysAsPreparedAfterARestart)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_chat");
    ASSERT_TRUE(touch(phone, "menu_toggle_msgTimes"));
    newChat(phone, QStringLiteral("Mara"));
    pick(phone, phone.find(QStringLiteral("button_picture")),
         galleryPhoto(phone, QStringLiteral("face.jpg"), 6));
    ASSERT_TRUE(touch(phone, "menu_toggle_autotype"));

    // 0: a text with an emoji and its time; 1: a voice message; 2: a picture.
    editRow(phone, 0);
    retype(phone, "menu_textField_msgText", QStringLiteral("Hallo "));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_button_emoji"))));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("emoji_2"))));
    retype(phone, "menu_inputField_time", QStringLiteral("9:00"));
    tapText(phone, "SPEICHERN");
    editRow(phone, 1);
    tapText(phone, "Voice");
    slide(phone, "menu_slider_vmsg_length", 0.1);
    tapText(phone, "SPEICHERN");
    editRow(phone, 2);
    tapText(phone, "Bild");
    pick(phone, phone.find(QStringLiteral("button_picture")), galleryPhoto(phone, QStringLiteral("one.jpg")));
    tapText(phone, "SPEICHERN");
    // 3: a bundle of two; 4: a date.
    ASSERT_TRUE(phone.tap(addMsgButton(phone)));
    editRow(phone, 3);
    tapText(phone, "Bild");
    tapText(phone, "Mehrere");
    for (const char* file : {"two.jpg", "three.jpg"})
        pick(phone, phone.findText(QStringLiteral("+ Bild")),
             galleryPhoto(phone, QString::fromLatin1(file), 3));
    tapText(phone, "SPEICHERN");
    ASSERT_TRUE(phone.tap(addMsgButton(phone)));
    editRow(phone, 4);
    tapText(phone, "Datum");
    retype(phone, "menu_textField_dateText", QStringLiteral("Montag"));
    tapText(phone, "SPEICHERN");

    // The date goes first; the text and the picture come from the contact; the start point
    // shows three messages; a new name.
    for (int row = 4; row > 0; --row)
        rowButton(phone, row, "btn_up");
    rowButton(phone, 1, "button_inOut");
    rowButton(phone, 3, "button_inOut");
    rowButton(phone, 2, "Image_active");
    reach(phone, QStringLiteral("menu_panel_basic"));
    phone.dragFrom(QPointF(phone.window().width() / 2.0, phone.window().height() * 0.3),
                   QPointF(0, phone.window().height() * 0.6), 20);
    phone.advance(1500);
    retype(phone, "menu_inputField_name", QStringLiteral("Mia"));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("profile_btn_save"))));
    phone.advance(300);
    const ChatHistory prepared = *chats(phone).front();
    ASSERT_EQ(prepared.history.size(), 5u);
    EXPECT_EQ(prepared.ContactName, QStringLiteral("Mia"));
    const QStringList styles = {prepared.history[0].style, prepared.history[1].style,
                                prepared.history[2].style, prepared.history[3].style,
                                prepared.history[4].style};
    EXPECT_EQ(styles, (QStringList{QStringLiteral("date"), QStringLiteral("text"), QStringLiteral("voice"),
                                   QStringLiteral("picture"), QStringLiteral("pictureBundle")}));
    EXPECT_EQ(prepared.history[1].message, QStringLiteral("Hallo ") + emoji::tag(2));
    EXPECT_EQ(prepared.history[1].state, QStringLiteral("in"));
    EXPECT_EQ(prepared.history[1].msgTime, QStringLiteral("9:00"));
    EXPECT_GT(prepared.history[2].time, 1);
    EXPECT_EQ(prepared.history[4].msgPictureOrientation, QStringLiteral("DOWN,DOWN"));
    EXPECT_EQ(prepared.startingMsg, 2);
    EXPECT_TRUE(prepared.autoType);
    EXPECT_FALSE(prepared.profilePicturePath.isEmpty());

    // The editor returns to the Chat section, and that to the main panel, which saves and leaves.
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ZURÜCK"))));
    phone.advance(300);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_save"))));
    phone.advance(300);

    phone.restart();
    ASSERT_EQ(chats(phone).size(), 1u);
    EXPECT_EQ(*chats(phone).front(), prepared);
    EXPECT_EQ(phone.scene().main().active_chat, QStringLiteral("Mia"));

    // In the take: the date, the text with its emoji and time, the voice message; M brings the
    // picture and then the bundle.
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("ABChat"))));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("Mia"))));
    phone.advance(500);
    EXPECT_NE(phone.findText(QStringLiteral("Montag")), nullptr);
    EXPECT_NE(phone.findText(QStringLiteral("Hallo ") + emoji::glyph(2)), nullptr);
    EXPECT_NE(phone.findText(QStringLiteral("9:00")), nullptr);
    EXPECT_NE(phone.find(QStringLiteral("genericVoicemailOut")), nullptr);
    EXPECT_EQ(phone.find(QStringLiteral("framelessPictureBubble")), nullptr);
    phone.tapKey(Qt::Key_M);
    phone.advance(500);
    EXPECT_NE(phone.find(QStringLiteral("framelessPictureBubble")), nullptr);
}
