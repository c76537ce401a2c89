/*
 * Checks the chat editor: its list of messages, the start point, the chat's name and its picture.
 * The openChat helper stores a chat, opens the menu so that the profile is read anew, and returns
 * the record which the editor then works on. The tests act by touch or by direct calls to the
 * editor and compare that record with the rows on screen. Names and messages change the record
 * while the editor is open, whereas the files of pictures are written and removed with the save.
 * The start point is an index into the history, so adding, deleting and moving messages are each
 * checked against it.
 */
#include "tests/Menu/ChatMenuTouches.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

using namespace testing_support;
using namespace chat_touches;

namespace {
// A chat of `count` incoming texts "m0", "m1", ..., open in the editor.
ChatHistoryPtr openChat(PhoneDriver& phone, int count, int start)
{
    // Builds the record by hand, then takes the operator's way through the menu to its editor. The
    // checks below are EXPECT and not ASSERT, because ASSERT returns without a value and cannot
    // stand in a function that returns one.
    auto chat = std::make_shared<ChatHistory>();
    chat->ContactName = QStringLiteral("Mara");
    for (int i = 0; i < count; ++i) {
        ChatMessage m;
        m.message = QStringLiteral("m%1").arg(i);
        m.state = QStringLiteral("in");
        m.style = QStringLiteral("text");
        chat->history.push_back(m);
    }
    chat->startingMsg = start;
    chats(phone).push_back(chat);
    // Opening the menu reads the stored profile anew.
    EXPECT_TRUE(phone.scene().store().SaveProfile());
    openSection(phone, "main_btn_chat");
    EXPECT_TRUE(phone.tap(reach(phone, QStringLiteral("menu_mainButton_editChats"))));
    // The chat was pushed last, so its row is the highest one. With "Kim" already stored there are
    // two chats, and "Mara" is chatContact_1.
    EXPECT_TRUE(phone.tap(
        child(phone.find(QStringLiteral("chatContact_%1").arg(chats(phone).size() - 1)), "button_edit")));
    phone.advance(300);
    // Taken from the list after the reload and not from the local pointer, which the list may no
    // longer hold. Tests must change and check this record.
    return chats(phone).back();
}

// Searches below the editor's page, so a scroll view of the same name in another panel is not
// taken by mistake. Gives nullptr when the page is not there, which callers check first.
QQuickItem* list(PhoneDriver& phone)
{
    QQuickItem* page = phone.find(QStringLiteral("EditChatPanel"));
    return page ? page->findChild<QQuickItem*>(QStringLiteral("profilePanel_scrollview")) : nullptr;
}
} // namespace

TEST(ChatEditor, RemovingTheLastMessagePullsTheStartPointBack)
{
    PhoneDriver phone;
    const ChatHistoryPtr chat = openChat(phone, 3, 2);
    // The button removes the last message, and the start point is held to the new last index: 3
    // messages with start 2 become 2 with start 1, then 1 with start 0. An empty history has start
    // 0, and a further tap on it changes nothing.
    for (const auto& [size, start] : {std::pair{2, 1}, {1, 0}, {0, 0}, {0, 0}}) {
        ASSERT_TRUE(phone.tap(deleteMsgButton(phone)));
        EXPECT_EQ(int(chat->history.size()), size);
        EXPECT_EQ(chat->startingMsg, start);
    }
    ASSERT_TRUE(phone.tap(addMsgButton(phone)));
    // Must stop the test on failure, since the next line takes a reference to the first element.
    // That reference ends with the deletion further down and is not used after it.
    ASSERT_EQ(chat->history.size(), 1u);
    const ChatMessage& added = chat->history[0];
    EXPECT_EQ(added.message, QStringLiteral("Neue Nachricht"));
    EXPECT_EQ(added.state, QStringLiteral("in"));
    EXPECT_EQ(added.msgTime, QStringLiteral("00:00"));
    EXPECT_EQ(added.timeColor, QStringLiteral("white"));

    // A start point past the end, as a stored profile may hold it, stays within the history.
    chat->startingMsg = 5;
    // One message with start 5: after the deletion the history is empty and the start is 0, not 4.
    ASSERT_TRUE(phone.tap(deleteMsgButton(phone)));
    EXPECT_TRUE(chat->history.empty());
    EXPECT_EQ(chat->startingMsg, 0);
}

// A message deleted in the message editor keeps a start point before the end where it is.
TEST(ChatEditor, DeletingAMessageKeepsTheStartPointWhileItFits)
{
    struct Case {
        int start, deleted, after;
    };
    // Each case starts with 10 messages. Start 5 stays 5 even when message 2 before it goes, since
    // the index is kept and not the message it pointed to. Start 9 no longer fits into 9 messages
    // and becomes 8, and start 0 has nowhere lower to go.
    for (const Case c : {Case{5, 2, 5}, Case{5, 9, 5}, Case{9, 9, 8}, Case{0, 0, 0}}) {
        PhoneDriver phone;
        const ChatHistoryPtr chat = openChat(phone, 10, c.start);
        // Opens the message editor for that index directly, so rows that are out of view need no
        // scrolling. Its delete button must also close the popup, which the count at the end
        // checks.
        editor(phone).editMsg(c.deleted);
        ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("LÖSCHEN"))));
        EXPECT_EQ(chat->history.size(), 9u);
        EXPECT_EQ(chat->startingMsg, c.after) << c.start << " " << c.deleted;
        EXPECT_EQ(phone.scene().mainMenu().popups()->count(), 0);
    }
}

TEST(ChatEditor, MovesFlipsAndSetsTheStartPointByTouch)
{
    PhoneDriver phone;
    // Attached before the chat opens, so it sees the filling of the model as well as the later
    // moves and the add. It is declared after the driver and is therefore gone before the model it
    // watches.
    QAbstractItemModelTester tester(editor(phone).rows(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    const ChatHistoryPtr chat = openChat(phone, 30, 3);
    chat->history[4].style = QStringLiteral("date");
    chat->history[4].message = QStringLiteral("Heute");
    // The history was changed behind the editor's back, so the rows must be told to read it again.
    editor(phone).UpdateMsgPanels();
    QQuickItem* view = list(phone);
    ASSERT_NE(view, nullptr);

    // A move leaves the list where it stands.
    reach(phone, QStringLiteral("menuChatMsg_12"));
    const double scrolled = view->property("contentY").toDouble();
    // The check on the position after the move would prove nothing if the list still stood at its
    // top.
    EXPECT_GT(scrolled, 0);
    // Up swaps a row with the one before it: m12 goes to index 11 and m11 to 12. Down on row 11
    // swaps them back, so the later steps find the original order.
    ASSERT_TRUE(phone.tap(child(phone.find(QStringLiteral("menuChatMsg_12")), "btn_up")));
    EXPECT_EQ(chat->history[11].message, QStringLiteral("m12"));
    EXPECT_EQ(chat->history[12].message, QStringLiteral("m11"));
    EXPECT_DOUBLE_EQ(view->property("contentY").toDouble(), scrolled);
    ASSERT_TRUE(phone.tap(child(phone.find(QStringLiteral("menuChatMsg_11")), "btn_down")));
    EXPECT_EQ(chat->history[11].message, QStringLiteral("m11"));
    EXPECT_EQ(chat->startingMsg, 3) << "the start point is an index";

    ASSERT_TRUE(phone.tap(child(phone.find(QStringLiteral("menuChatMsg_12")), "button_inOut")));
    EXPECT_EQ(chat->history[12].state, QStringLiteral("out"));
    QQuickItem* caption = child(child(phone.find(QStringLiteral("menuChatMsg_12")), "button_inOut"), "Text");
    EXPECT_EQ(caption->property("text").toString(), QStringLiteral("OUT"));
    EXPECT_EQ(caption->property("color").value<QColor>(), QColor(Qt::white)) << "in mainWhite, in every skin";
    // A tap on the row's mark makes that row the start point, which moves it from 3 to 12.
    ASSERT_TRUE(phone.tap(child(phone.find(QStringLiteral("menuChatMsg_12")), "Image_active")));
    EXPECT_EQ(chat->startingMsg, 12);

    // An add shows the end of the list, with the new row not yet visible at the start.
    ASSERT_TRUE(phone.tap(addMsgButton(phone)));
    phone.advance(300);
    // The 30 messages had indexes 0 to 29, so the new one is 30. It is found without scrolling to
    // it because the list has gone to its end. With the start at 12, row 30 comes later and its
    // visible role is false.
    QQuickItem* added = phone.find(QStringLiteral("menuChatMsg_30"));
    ASSERT_NE(added, nullptr);
    EXPECT_FALSE(
        editor(phone).rows()->data(editor(phone).rows()->index(30), ChatMessageRows::VisibleRole).toBool());

    // A date row cannot change sides; the first row cannot move up, nor the last down.
    editor(phone).flip(4);
    EXPECT_EQ(chat->history[4].state, QStringLiteral("in"));
    // Row 0 has no row before it and row 30 is the last of 31, so both calls must leave the
    // history as it is and not swap past an end.
    editor(phone).MoveUp(0);
    editor(phone).MoveDown(30);
    EXPECT_EQ(chat->history[0].message, QStringLiteral("m0"));
    EXPECT_EQ(chat->history[30].message, QStringLiteral("Neue Nachricht"));
}

// Only the rows in view are made, however long the chat.
TEST(ChatEditor, MakesOnlyTheRowsInView)
{
    PhoneDriver phone;
    openChat(phone, 2000, 0);
    QQuickItem* view = list(phone);
    ASSERT_NE(view, nullptr);
    int rows = 0;
    // Counts the row items that exist below the list, in view or not. A list that made a row for
    // each message would give 2000.
    for (QQuickItem* item : view->findChildren<QQuickItem*>())
        rows += item->objectName().startsWith(QStringLiteral("menuChatMsg_"));
    EXPECT_LT(rows, 40);
}

// A rename carries the active chat and the list's mark with it, and the chat keeps its picture;
// an empty or taken name is never the chat's.
TEST(ChatEditor, ARenamedActiveChatStaysActiveWithItsPicture)
{
    PhoneDriver phone;
    auto other = std::make_shared<ChatHistory>();
    other->ContactName = QStringLiteral("Kim");
    // Pushed before openChat adds its own chat, so "Kim" is row 0 and "Mara" row 1 for the rest of
    // the test.
    chats(phone).push_back(other);
    // Set before openChat, whose save stores it; set without a save it would be lost when the menu
    // opens.
    phone.scene().main().set(&MainFields::active_chat, QStringLiteral("Mara"));
    const ChatHistoryPtr chat = openChat(phone, 3, 2);
    pick(phone, phone.find(QStringLiteral("button_picture")),
         galleryPhoto(phone, QStringLiteral("a.jpg"), 6));
    EXPECT_TRUE(showsUpright(phone, phone.find(QStringLiteral("button_picture"))))
        << "shown at once, upright";
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("profile_btn_save"))));
    phone.advance(300);
    ASSERT_FALSE(chat->profilePicturePath.isEmpty());

    ASSERT_TRUE(phone.tap(child(phone.find(QStringLiteral("chatContact_1")), "button_edit")));
    phone.advance(300);
    QQuickItem* field = child(phone.find(QStringLiteral("menu_inputField_name")), "inputField");
    clearField(phone, field);
    // The record follows the field key by key: Mara, Mar, Ma, M. The empty field is not a usable
    // name, so "M" stays.
    EXPECT_EQ(chat->ContactName, QStringLiteral("M")) << "the record keeps its last good name";
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("profile_btn_save"))));
    EXPECT_NE(phone.findText(QStringLiteral("Bitte Namen angeben!")), nullptr);
    // A refused save leaves the editor open with the field as it was, so the operator can go on
    // typing.
    EXPECT_TRUE(phone.scene().mainMenu().panelShown(QStringLiteral("EditChatPanel")));
    typeInto(phone, field, QStringLiteral("Kim"));
    // "K" and "Ki" are free and are taken over at once. "Kim" belongs to the other chat, so the
    // record stays at "Ki" while the field shows the full word.
    EXPECT_EQ(chat->ContactName, QStringLiteral("Ki"));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("profile_btn_save"))));
    EXPECT_NE(phone.findText(QStringLiteral("Chat mit Kim existert bereits!")), nullptr);
    phone.advance(4000);
    // One more letter makes the name free again. The record goes from "Ki" straight to "Kima", and
    // active_chat follows it because this chat was the active one.
    typeInto(phone, field, QStringLiteral("a"));
    EXPECT_EQ(chat->ContactName, QStringLiteral("Kima"));
    EXPECT_EQ(phone.scene().main().active_chat, QStringLiteral("Kima"));
    EXPECT_TRUE(showsUpright(phone, phone.find(QStringLiteral("button_picture"))));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("profile_btn_save"))));
    phone.advance(300);
    EXPECT_FALSE(phone.scene().mainMenu().panelShown(QStringLiteral("EditChatPanel")));
    // Row 1 is still the renamed chat: a rename changes neither its place in the list nor its
    // mark.
    EXPECT_EQ(phone.scene().mainMenu().chats()->rows()->data(
                  phone.scene().mainMenu().chats()->rows()->index(1), AllChatsModel::ActiveRole),
              true);
    EXPECT_NE(phone.findText(QStringLiteral("Kima")), nullptr);

    // The picture now belongs to the new name, so a new chat of the old name cannot take it.
    EXPECT_TRUE(QFileInfo::exists(chat->profilePicturePath));
    EXPECT_TRUE(phone.scene().pictures().LoadChatProfilePicture(*chat).source.isValid());
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ZURÜCK"))));
    phone.advance(300);
    newChat(phone, QStringLiteral("Mara"));
    // The new chat has the old name and a different photo. If files were still tied to the old
    // name, this save would overwrite the renamed chat's picture, so both the paths and the older
    // file are checked.
    pick(phone, phone.find(QStringLiteral("button_picture")), galleryPhoto(phone, QStringLiteral("b.jpg")));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("profile_btn_save"))));
    phone.advance(300);
    EXPECT_NE(chats(phone).back()->profilePicturePath, chat->profilePicturePath);
    EXPECT_TRUE(QFileInfo::exists(chat->profilePicturePath));

    // Leaving plays the renamed chat, not another.
    ASSERT_TRUE(phone.tap(phone.findText(QStringLiteral("ZURÜCK"))));
    phone.advance(300);
    EXPECT_EQ(phone.scene().main().active_chat, QStringLiteral("Mara")) << "the newest chat is active";
    // Making a chat had moved the mark to "Mara", so it is set back before leaving the menu is
    // tested.
    phone.scene().main().set(&MainFields::active_chat, QStringLiteral("Kima"));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_save"))));
    phone.advance(300);
    EXPECT_EQ(phone.scene().main().active_chat, QStringLiteral("Kima"));
}

// A long name or text shows its start while it is not typed in, its end while it is.
TEST(ChatEditor, ALongTextShowsItsStartUntilItIsTypedIn)
{
    PhoneDriver phone;
    const QString longText = QStringLiteral("Mara Lindqvist-Oberhausen von Falkenstein und Hohenlinden");
    auto chat = openChat(phone, 1, 0);
    // Changes the record behind the open list; the message editor, opened further down, must show
    // this text.
    chat->history[0].message = longText;
    QQuickItem* name = child(phone.find(QStringLiteral("menu_inputField_name")), "inputField");
    typeInto(phone, name, QStringLiteral(" Hohenlinden-Oberhausen von Falkenstein"));
    // Gives the x of a text position in the field's own coordinates. Below 0 it is scrolled out on
    // the left, and above the width it lies past the right edge.
    const auto shownAt = [](QQuickItem* field, int position) {
        QRectF place;
        QMetaObject::invokeMethod(field, "positionToRectangle", Q_RETURN_ARG(QRectF, place),
                                  Q_ARG(int, position));
        return place.x();
    };
    // The position after the last character, where the cursor stands after typing.
    const int end = int(chat->ContactName.size());
    EXPECT_LE(shownAt(name, end), name->width()) << "typing shows the end";
    EXPECT_LT(shownAt(name, 0), 0);
    // Return ends the typing, and the field goes back to showing the start of the name.
    QTest::keyClick(&phone.window(), Qt::Key_Return);
    phone.advance(50);
    EXPECT_GE(shownAt(name, 0), 0) << "let go, the start shows";

    ASSERT_TRUE(phone.tap(child(phone.find(QStringLiteral("menuChatMsg_0")), "button_edit")));
    phone.advance(300);
    QQuickItem* text = child(phone.find(QStringLiteral("menu_textField_msgText")), "inputField");
    ASSERT_NE(text, nullptr);
    EXPECT_GT(shownAt(text, int(longText.size())), text->width()) << "the text is longer than its field";
    EXPECT_GE(shownAt(text, 0), 0);
}

TEST(ChatEditor, AStoredPictureAndAPickedOneChangeOnlyWithTheSave)
{
    PhoneDriver phone;
    const ChatHistoryPtr chat = openChat(phone, 1, 0);
    pick(phone, phone.find(QStringLiteral("button_picture")), galleryPhoto(phone, QStringLiteral("a.jpg")));
    EXPECT_TRUE(chat->profilePicturePath.isEmpty()) << "nothing is stored before the save";
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("profile_btn_save"))));
    phone.advance(300);
    // A copy of the path, since deleting the picture empties the one in the record while the file
    // still has to be found.
    const QString stored = chat->profilePicturePath;
    ASSERT_TRUE(QFileInfo::exists(stored));
    // Stored as the editor showed it: a PNG of the picture, whatever file it was picked from.
    QFile file(stored);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Reads the eight bytes of the PNG signature and compares the first six, so the content
    // decides and not the file's ending.
    EXPECT_TRUE(file.read(8).startsWith("\x89PNG\r\n")) << "a PNG file";
    EXPECT_EQ(QImage(stored).size(), QSize(300, 400));
    ASSERT_TRUE(phone.tap(child(phone.find(QStringLiteral("chatContact_0")), "button_edit")));
    phone.advance(300);
    // The deletion takes effect in two steps. The path and the delete button go at once, while the
    // file stays on disk until the save and is gone after it.
    ASSERT_TRUE(touch(phone, "menu_button_deletePicture"));
    EXPECT_TRUE(chat->profilePicturePath.isEmpty());
    EXPECT_EQ(phone.find(QStringLiteral("menu_button_deletePicture")), nullptr);
    EXPECT_TRUE(QFileInfo::exists(stored)) << "the file goes with the save";
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("profile_btn_save"))));
    phone.advance(300);
    EXPECT_FALSE(QFileInfo::exists(stored));
}
