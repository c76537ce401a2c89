// The sample data of the settings file: a chat with every kind of message that M reveals one by
// one, the caller's picture, a contact with a picture and the wallpaper; a second start replaces
// them instead of adding more.

#include "tests/DataPersistance/ProfileSamples.h"
#include "tests/support/PhoneDriver.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Controller/MAIN.h"
#include "Scripts/Controller/TestforVessik.h"
#include "Scripts/Core/EmojiSheet.h"
#include "Scripts/Core/NameList.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Messenger/Chat.h"
#include "Scripts/Messenger/ChatGallery.h"
#include "Scripts/Messenger/ChatWindow.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Shell/BackgroundHandler.h"
#include "platform/Preferences.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QQuickItem>
#include <gtest/gtest.h>

using namespace testing_support;

namespace {
const QByteArray everything =
    R"({"setChat": true, "setICPicture": true, "addContact": true, "setBGPicture": true, "setPictureBundle": true})";

int countChats(PhoneDriver& phone, const QString& name)
{
    int n = 0;
    for (const ChatHistoryPtr& chat : phone.scene().store().gameData()->chats.ChatList->items)
        n += chat->ContactName == name;
    return n;
}
} // namespace

TEST(TestforVessik, EverySwitchOnFillsTheProfileOnceAndATakeRevealsIt)
{
    PhoneDriver phone({.settingsJson = everything});
    QStringList filesOfTheFirstStart;
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        // The later start takes the earlier one's pictures away once its own are stored.
        const QStringList files = QDir(phone.path(QStringLiteral("Default"))).entryList(QDir::Files);
        if (start == 0)
            filesOfTheFirstStart = files;
        else
            EXPECT_EQ(files.size(), filesOfTheFirstStart.size())
                << files.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(countChats(phone, TestforVessik::chatName), 1);
        int contacts = 0;
        for (const ContactPtr& c : phone.scene().contactBook().PhoneBook->items) {
            if (c->name != TestforVessik::contactName)
                continue;
            ++contacts;
            // A number seen on film belongs to nobody.
            EXPECT_TRUE(phone.scene().nameList().NumberHandy.contains(c->number)) << qPrintable(c->number);
        }
        EXPECT_EQ(contacts, 1);
        EXPECT_EQ(phone.scene().main().active_chat, TestforVessik::chatName);
        EXPECT_FALSE(phone.scene().pictures().LoadICProfilepicture().isNull());
        EXPECT_TRUE(phone.scene().pictures().KeyExists(TestforVessik::contactName));
        EXPECT_TRUE(phone.scene().backgroundHandler().wallpaperVisible());
        phone.restart();
    }

    const auto& chats = phone.scene().store().gameData()->chats.ChatList->items;
    const auto chat = *std::find_if(chats.begin(), chats.end(), [](const ChatHistoryPtr& c) {
        return c->ContactName == TestforVessik::chatName;
    });
    const int n = int(chat->history.size());
    ASSERT_GE(n, 9);
    EXPECT_EQ(chat->startingMsg, n - 10) << "the conversation ends where the chat opens";
    EXPECT_EQ(chat->history[std::size_t(n - 9)].style, words::voice);
    for (int i = n - 9; i < n; ++i)
        EXPECT_EQ(chat->history[std::size_t(i)].state, words::in) << i;
    const ChatMessage& firstBundle = chat->history[std::size_t(n - 3)];
    EXPECT_EQ(firstBundle.msgPicture.split(QLatin1Char(',')).size(), 3);
    EXPECT_EQ(firstBundle.msgPictureOrientation, QStringLiteral("UP,LEFT,RIGHT"));
    for (const QString& name : firstBundle.msgPicture.split(QLatin1Char(',')))
        EXPECT_TRUE(phone.scene().pictures().hasMessagePicture(name)) << qPrintable(name);

    phone.tap(phone.find(QStringLiteral("ABChat")));
    phone.tap(phone.findText(TestforVessik::chatName));
    for (int i = 0; i < 9; ++i) {
        phone.tapKey(Qt::Key_M);
        phone.visibleTexts(); // lays the new row out, so that its slide-in starts
        phone.advance(300);
        if (i == 5) {
            EXPECT_TRUE(phone.findText(emoji::toDisplay(QStringLiteral("Text mit Emojis ") + emoji::tag(4))));
        }
    }
    EXPECT_EQ(phone.scene().chat().window()->actStartingMsg(), n - 1);
    EXPECT_TRUE(phone.find(QStringLiteral("genericPictureBubble")));

    // Each bundle's pictures are named after its own message, so that a touch on it opens the
    // viewer on its own first picture.
    ChatGallery& gallery = *phone.scene().chat().window()->gallery();
    for (int bundle = n - 3; bundle < n; ++bundle) {
        SCOPED_TRACE(bundle);
        EXPECT_TRUE(chat->history[std::size_t(bundle)].msgPicture.contains(
            QStringLiteral("chat_%1_%2_").arg(TestforVessik::chatName).arg(bundle)));
        phone.scene().chat().window()->openPicture(bundle);
        ASSERT_TRUE(gallery.isOpen());
        EXPECT_EQ(gallery.labels().value(gallery.position()), QStringLiteral("%1_0").arg(bundle));
        gallery.close();
    }
}

TEST(TestforVessik, WithEverySwitchOffNothingIsMade)
{
    PhoneDriver phone;
    EXPECT_EQ(countChats(phone, TestforVessik::chatName), 0);
    EXPECT_EQ(phone.scene().preferences().integer(QStringLiteral("ChatTestExecuted")), 1);
}

// The sample data is in the profile before the conversions of old profiles run, so on a device
// where they have yet to run its messages get their time texts and its bundles' pictures get
// names of their own like every other picture.
TEST(TestforVessik, TheFirstStartsConversionsSeeTheSampleChat)
{
    PhoneDriver phone({.settingsJson = everything});
    const auto& chats = phone.scene().store().gameData()->chats.ChatList->items;
    const auto chat = std::find_if(chats.begin(), chats.end(), [](const ChatHistoryPtr& c) {
        return c->ContactName == TestforVessik::chatName;
    });
    ASSERT_NE(chat, chats.end());
    int bundles = 0;
    for (const ChatMessage& m : (*chat)->history) {
        EXPECT_EQ(m.msgTime, QStringLiteral("00:00")) << qPrintable(m.message);
        EXPECT_EQ(m.timeColor, QStringLiteral("white"));
        if (m.style != words::pictureBundle)
            continue;
        ++bundles;
        for (const QString& name : m.msgPicture.split(QLatin1Char(','))) {
            EXPECT_FALSE(name.contains(QLatin1Char('/'))) << qPrintable(name);
            EXPECT_TRUE(QFileInfo::exists(phone.path(QStringLiteral("Default/") + name))) << qPrintable(name);
        }
    }
    EXPECT_EQ(bundles, 3);
}

// A picture given to the sample contact since the last start makes way for the sample's.
TEST(TestforVessik, ALaterStartPutsTheSampleContactsPictureBack)
{
    PhoneDriver phone({.settingsJson = R"({"addContact": true})"});
    Pictures& pictures = phone.scene().pictures();
    const QString file = pictures.GetPicturePath(TestforVessik::contactName).value_or(QString());
    ASSERT_FALSE(file.isEmpty());
    const QByteArray sample = samples::readFile(phone.path(QStringLiteral("Default/SampleContact")));
    EXPECT_EQ(samples::readFile(file), sample);

    const QString picked = phone.path(QStringLiteral("picked.png"));
    QImage cyan(8, 8, QImage::Format_RGB32);
    cyan.fill(Qt::cyan);
    ASSERT_TRUE(cyan.save(picked));
    ASSERT_TRUE(pictures.ReplaceProfilePicture(TestforVessik::contactName, picked, 2));
    ASSERT_TRUE(phone.scene().store().SaveProfile());
    ASSERT_NE(samples::readFile(file), sample);

    phone.restart();
    EXPECT_EQ(phone.scene().pictures().GetPicturePath(TestforVessik::contactName), file);
    EXPECT_EQ(samples::readFile(file), sample);
    EXPECT_EQ(phone.scene().pictures().ProfilepictureOrientationList->value(TestforVessik::contactName),
              words::up);
}
