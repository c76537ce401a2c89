// A whole take on real keys and touches: a notification raises a card and a badge, the card
// opens the chat, the typing dots, a reveal, the prepared reply typed by any keys with its
// emoji and sent, a deletion, a picture opened and closed; R puts everything back and the
// profile file has not changed.

#include "tests/support/PhoneDriver.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/EmojiSheet.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Shell/Navigation.h"

#include <QFile>
#include <QQuickItem>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {
ChatMessage line(const char* state, const char* style, const QString& text)
{
    ChatMessage m;
    m.state = QString::fromLatin1(state);
    m.style = QString::fromLatin1(style);
    m.message = text;
    m.msgTime = QStringLiteral("09:12");
    m.timeColor = QStringLiteral("white");
    return m;
}

QByteArray profileBytes(PhoneDriver& phone)
{
    QFile file(phone.path(QStringLiteral("Default/data.phone")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TEST(WholeTake, PlaysAndPutsEverythingBack)
{
    PhoneDriver phone;
    Pictures& pictures = phone.scene().pictures();
    const auto photo =
        pictures.AddMsgPicture(QStringLiteral(":/images/samples/photo0.svg"), QStringLiteral("Mara"), 0);
    ASSERT_TRUE(photo);
    auto mara = std::make_shared<ChatHistory>();
    mara->ContactName = QStringLiteral("Mara");
    ChatMessage picture = line("in", "picture", {});
    picture.msgPicture = *photo;
    picture.msgPictureOrientation = QStringLiteral("UP");
    const QString reply = QStringLiteral("Bin da ") + emoji::tag(0);
    mara->history = {picture, line("in", "text", QStringLiteral("Schau mal, der Strand!")),
                     line("in", "text", QStringLiteral("Wann bist du da?")), line("out", "text", reply)};
    mara->startingMsg = 1;
    mara->autoType = true;
    phone.scene().store().gameData()->chats.ChatList->items = {mara};
    phone.scene().main().set(&MainFields::active_chat, QStringLiteral("Mara"));
    ASSERT_TRUE(phone.scene().store().SaveProfile());
    pictures.ReloadPicturesToArray();
    const QByteArray before = profileBytes(phone);

    // M on the home screen: a card and a badge; the card opens the chat.
    phone.tapKey(Qt::Key_M);
    ASSERT_TRUE(phone.findText(QStringLiteral("Wann bist du da?")));
    phone.tap(phone.findText(QStringLiteral("Wann bist du da?")));
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("Chatwindow"));
    EXPECT_TRUE(phone.findText(QStringLiteral("Wann bist du da?")));

    // The dots, then the actor types the prepared reply with any keys and sends it.
    phone.tapKey(Qt::Key_P);
    EXPECT_TRUE(phone.find(QStringLiteral("writingBubble")));
    phone.tapKey(Qt::Key_P);
    phone.tap(phone.find(QStringLiteral("InputField")));
    for (int i = 0; i < 12; ++i)
        phone.tap(phone.find(QStringLiteral("Letter1_%1").arg(i % 5)));
    phone.tap(phone.find(QStringLiteral("sendBtn")));
    phone.visibleTexts(); // lays the sent row out, so that its slide-in starts before the clock moves
    phone.advance(300);
    EXPECT_TRUE(phone.findText(emoji::toDisplay(reply))) << "the prepared reply, emoji and all";

    // X marks the last incoming message; the picture opens and closes.
    phone.tapKey(Qt::Key_X);
    EXPECT_TRUE(phone.findText(QStringLiteral("Nachricht gelöscht!")));
    phone.tap(phone.find(QStringLiteral("framelessPictureBubble")));
    EXPECT_TRUE(phone.find(QStringLiteral("PictureViewPanel")));
    phone.tap(phone.find(QStringLiteral("PicturePrefab_1")));
    EXPECT_FALSE(phone.find(QStringLiteral("PictureViewPanel")));

    // R: the chat as prepared, and nothing stored has changed.
    phone.tapKey(Qt::Key_R);
    EXPECT_FALSE(phone.findText(QStringLiteral("Nachricht gelöscht!")));
    EXPECT_FALSE(phone.findText(emoji::toDisplay(reply)));
    EXPECT_TRUE(phone.findText(QStringLiteral("Schau mal, der Strand!")));
    EXPECT_EQ(profileBytes(phone), before);
}
