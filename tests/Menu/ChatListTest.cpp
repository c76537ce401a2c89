/*
 * Checks how chats are made, marked as active and deleted from the menu. New chats come from a
 * dialog with a name, from the same dialog with a random conversation, or several at a time from a
 * slider. The tests follow three things that have to agree: the stored list of chats, the active
 * chat's name in MAIN and what the panels and popups show. Message boxes and dialogs can cover
 * rows, so they are closed or waited out before the next touch.
 */
#include "tests/Menu/ChatMenuTouches.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/Tooltip.h"
#include "platform/Log.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace chat_touches;

namespace {
// Copies the names in the list's order. The copy stays as it was when chats are deleted later, so
// earlier names can still be compared.
QStringList names(PhoneDriver& phone)
{
    QStringList out;
    for (const ChatHistoryPtr& chat : chats(phone))
        out << chat->ContactName;
    return out;
}

// Returns void, as ASSERT needs. A failed ASSERT leaves this helper but not the test that called
// it.
void saveEditor(PhoneDriver& phone)
{
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("profile_btn_save"))));
    phone.advance(300);
}
} // namespace

TEST(ChatList, ANewChatNeedsAFreeNameAndOpensInTheEditor)
{
    PhoneDriver phone;
    QStringList log;
    // Collects each logged line, so that the tests below can count how often a message was
    // written.
    QObject::connect(&phone.log(), &Log::logged,
                     [&](LogType, const QString& line, const QString&) { log << line; });
    openSection(phone, "main_btn_chat");
    ASSERT_TRUE(phone.tap(reach(phone, QStringLiteral("menu_mainButton_newChat"))));
    // Without a name no chat is made. The dialog stays open, so it has to be cancelled before the
    // next attempt.
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ERSTELLEN"))));
    EXPECT_NE(phone.findText(QStringLiteral("Bitte Namen angeben!")), nullptr);
    // The message box notes its message in the log; a taken name is logged once more.
    EXPECT_EQ(log.count(QStringLiteral("Bitte Namen angeben!")), 1);
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ABBRECHEN"))));
    phone.advance(4000);

    newChat(phone, QStringLiteral("Mara"));
    ASSERT_EQ(names(phone), QStringList{QStringLiteral("Mara")});
    const ChatHistory& mara = *chats(phone).front();
    // A chat made without the random switch gets three sample messages. Its start point is 2, the
    // last index, so all three are visible from the start.
    ASSERT_EQ(mara.history.size(), 3u);
    EXPECT_EQ(mara.history[2].message, QStringLiteral("Nachricht 3"));
    EXPECT_EQ(mara.history[0].state, QStringLiteral("out"));
    EXPECT_EQ(mara.startingMsg, 2);
    EXPECT_EQ(phone.scene().main().active_chat, QStringLiteral("Mara"));
    EXPECT_TRUE(phone.scene().mainMenu().panelShown(QStringLiteral("EditChatPanel")));
    EXPECT_EQ(phone.scene().mainMenu().popups()->count(), 0);
    EXPECT_NE(phone.findText(QStringLiteral("Nachricht 1")), nullptr);
    saveEditor(phone);
    EXPECT_FALSE(phone.scene().mainMenu().panelShown(QStringLiteral("EditChatPanel")));

    // The name is compared exactly: another case is another chat.
    newChat(phone, QStringLiteral("Mara"));
    EXPECT_NE(phone.findText(QStringLiteral("Chat mit Mara existert bereits!")), nullptr);
    // One line comes from the message box and one from the name check itself, hence 2, where the
    // missing name above gives 1.
    EXPECT_EQ(log.count(QStringLiteral("Chat mit Mara existert bereits!")), 2);
    EXPECT_EQ(phone.scene().mainMenu().popups()->count(), 1);
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ABBRECHEN"))));
    phone.advance(4000);
    newChat(phone, QStringLiteral("mara"));
    saveEditor(phone);
    EXPECT_EQ(names(phone), (QStringList{QStringLiteral("Mara"), QStringLiteral("mara")}));

    // A random conversation of up to 15 texts, all visible at the start.
    ASSERT_TRUE(phone.tap(reach(phone, QStringLiteral("menu_mainButton_newChat"))));
    typeInto(phone, child(phone.find(QStringLiteral("menu_inputField_newName")), "inputField"),
             QStringLiteral("Kim"));
    // Turns on the random conversation for this chat. Its length varies, so the checks give bounds
    // and tie the start point to the size: 7 texts would give a start of 6.
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_toggle_autoChat"))));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ERSTELLEN"))));
    phone.advance(300);
    const ChatHistory& kim = *chats(phone).back();
    EXPECT_EQ(kim.ContactName, QStringLiteral("Kim"));
    EXPECT_GE(kim.history.size(), 1u);
    EXPECT_LE(kim.history.size(), 15u);
    EXPECT_EQ(kim.startingMsg, int(kim.history.size()) - 1);
}

TEST(ChatList, FillsMarksAndDeletesChats)
{
    PhoneDriver phone;
    openSection(phone, "main_btn_chat");
    ASSERT_TRUE(phone.tap(reach(phone, QStringLiteral("menu_mainButton_newChats"))));
    EXPECT_NE(phone.findText(QStringLiteral("Anzahl neuer Chats: 2")), nullptr);
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("HINZUFÜGEN"))));
    phone.advance(300);
    EXPECT_NE(phone.findText(QStringLiteral("2 Chats hinzugefügt!")), nullptr);
    ASSERT_TRUE(phone.tap(reach(phone, QStringLiteral("menu_mainButton_newChats"))));
    // The slider's upper end stands for 10 chats, which with the 2 made before gives 12.
    slide(phone, "menu_slider_contacts", 1.0);
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("HINZUFÜGEN"))));
    phone.advance(300);
    ASSERT_EQ(chats(phone).size(), 12u);
    phone.advance(Tooltip::lifetimeMs); // the message box leaves the list's first row
    const QStringList made = names(phone);
    // The set drops duplicates, so a size of 12 means no name occurs twice. Both iterators must
    // come from one list, which is why the names are kept in a variable.
    EXPECT_EQ(QSet<QString>(made.begin(), made.end()).size(), 12) << "names stay unique";

    // Watches the list's model for the rest of the test, so the deletions down to an empty list
    // are checked for consistent row changes too.
    QAbstractItemModelTester tester(phone.scene().mainMenu().chats()->rows(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    ASSERT_TRUE(phone.tap(reach(phone, QStringLiteral("menu_mainButton_editChats"))));
    phone.advance(300);
    EXPECT_TRUE(phone.scene().mainMenu().panelShown(QStringLiteral("AllChatPanel")));
    // Both names are taken before the deletions, since row 1 will later belong to another chat.
    const QString first = names(phone)[0], second = names(phone)[1];
    ASSERT_NE(phone.findText(first), nullptr);
    ASSERT_TRUE(phone.tap(child(phone.find(QStringLiteral("chatContact_1")), "Image_active")));
    EXPECT_EQ(phone.scene().main().active_chat, second);

    // Deleting the active chat makes the first remaining one active; No changes nothing.
    ASSERT_TRUE(phone.tap(child(phone.find(QStringLiteral("chatContact_1")), "button_delete")));
    EXPECT_NE(phone.findText(QStringLiteral("Chat mit ") + second + QStringLiteral(" löschen?")), nullptr);
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("NEIN"))));
    EXPECT_EQ(chats(phone).size(), 12u);
    // Row 1 is the active chat here. After the yes its name is gone from the screen, and the chat
    // in row 0 takes over as active.
    ASSERT_TRUE(phone.tap(child(phone.find(QStringLiteral("chatContact_1")), "button_delete")));
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("JA"))));
    phone.advance(300);
    EXPECT_EQ(chats(phone).size(), 11u);
    EXPECT_EQ(phone.scene().main().active_chat, first);
    EXPECT_EQ(phone.findText(second), nullptr);
    EXPECT_EQ(phone.scene().mainMenu().popups()->count(), 0);

    // The rows move up after each deletion, so row 0 is the one to delete each time. If a button
    // is not found, the ASSERT ends the test and the loop cannot run on forever.
    while (!chats(phone).empty()) {
        ASSERT_TRUE(phone.tap(child(phone.find(QStringLiteral("chatContact_0")), "button_delete")));
        ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("JA"))));
    }
    // With no chat left to take over, the active name is empty and the list shows its hint instead
    // of rows.
    EXPECT_EQ(phone.scene().main().active_chat, QString());
    EXPECT_NE(phone.findText(QStringLiteral("Noch keine Chats")), nullptr);
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ZURÜCK"))));
    phone.advance(300);
    // Back leads from the list to the chat section it was opened from, not out of the menu.
    EXPECT_FALSE(phone.scene().mainMenu().panelShown(QStringLiteral("AllChatPanel")));
    EXPECT_TRUE(phone.scene().mainMenu().panelShown(QStringLiteral("ChatPanel")));
}
