#pragma once
// Touches on the menu's chats: a new chat made by touch, a field typed into, a picture picked
// from the gallery, and a look at a shown picture to see that it stands upright.

#include "tests/Core/PicturesFixture.h"
#include "tests/Menu/MenuTouches.h"

#include "Scripts/Core/PreMessages.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Menu/MainMenu.h"

#include <QDir>
#include <QImage>
#include <QQuickItem>

namespace chat_touches {

using namespace menu_touches;
using testing_support::PhoneDriver;

inline std::vector<ChatHistoryPtr>& chats(PhoneDriver& phone)
{
    return phone.scene().preMessages().ChatList->items;
}

inline EditChatPanel& editor(PhoneDriver& phone)
{
    return *phone.scene().mainMenu().chatEditor();
}

// The chat editor's "+ MSG" and "- MSG", the two halves of one switch.
inline QQuickItem* addMsgButton(PhoneDriver& phone)
{
    return phone.findText(QStringLiteral("+ MSG"));
}

inline QQuickItem* deleteMsgButton(PhoneDriver& phone)
{
    return phone.findText(QStringLiteral("- MSG"));
}

inline void typeInto(PhoneDriver& phone, QQuickItem* field, const QString& text)
{
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(phone.tap(field));
    QTest::keyClick(&phone.window(), Qt::Key_End);
    typeText(phone, text);
}

// Clears a field as the operator would, with the backspace key.
inline void clearField(PhoneDriver& phone, QQuickItem* field)
{
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(phone.tap(field));
    const int length = field->property("text").toString().size();
    for (int i = 0; i < length; ++i)
        QTest::keyClick(&phone.window(), Qt::Key_Backspace);
    phone.advance(50);
}

// From the Chat section: the new-chat popup, a name, and Yes.
inline void newChat(PhoneDriver& phone, const QString& name)
{
    ASSERT_TRUE(phone.tap(reach(phone, QStringLiteral("menu_mainButton_newChat"))));
    typeInto(phone, child(phone.find(QStringLiteral("menu_inputField_newName")), "inputField"), name);
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ERSTELLEN"))));
    phone.advance(300);
}

// A stored profile of one empty chat of that name, open in the chat editor.
inline void editNewlyStoredChat(PhoneDriver& phone, const QString& name)
{
    auto chat = std::make_shared<ChatHistory>();
    chat->ContactName = name;
    chats(phone).push_back(chat);
    ASSERT_TRUE(phone.scene().store().SaveProfile());
    openSection(phone, "main_btn_chat");
    ASSERT_TRUE(phone.tap(reach(phone, QStringLiteral("menu_mainButton_editChats"))));
    ASSERT_TRUE(phone.tap(child(phone.find(QStringLiteral("chatContact_0")), "button_edit")));
}

// A camera picture in the gallery, stored turned as the EXIF orientation says.
inline QString galleryPhoto(PhoneDriver& phone, const QString& name, int exif = 0)
{
    const QString path = phone.path(QStringLiteral("gallery/") + name);
    QDir().mkpath(phone.path(QStringLiteral("gallery")));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(picture_tests::cameraJpeg(QSize(300, 400), exif));
    return path;
}

inline void pick(PhoneDriver& phone, QQuickItem* button, const QString& file)
{
    ASSERT_TRUE(phone.tap(button));
    phone.gallery().pick(file);
    phone.advance(300);
}

// The picture of the gallery photos is red above and blue below when it stands upright.
inline bool showsUpright(PhoneDriver& phone, QQuickItem* item)
{
    if (!item)
        return false;
    const QImage shot = phone.grab();
    const QPointF top = item->mapToScene(QPointF(item->width() / 2, item->height() * 0.3));
    const QPointF bottom = item->mapToScene(QPointF(item->width() / 2, item->height() * 0.75));
    const QColor above = shot.pixelColor(top.toPoint());
    const QColor below = shot.pixelColor(bottom.toPoint());
    return above.red() > 150 && above.blue() < 100 && below.blue() > 150 && below.red() < 100;
}

} // namespace chat_touches
