/*
 * Walks the operator menu by touch to the message editor and checks the stored ChatMessage as the
 * controls are used. The Editing fixture builds a phone with one chat, stores it and goes on to
 * the editor of its one message; the tests then read that live message, because edits land in it
 * before the save button is tapped. Most checks pair the stored value with what the screen shows.
 * Order matters within a test: a control can be found only while the style that brings it up is
 * chosen, and picture files outlast the message editor's own save.
 */
#include "tests/Menu/ChatMenuTouches.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/EmojiSheet.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/templates/EditMsgPopup.h"

#include <QAbstractItemModelTester>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

using namespace testing_support;
using namespace chat_touches;

namespace {
// The members are destroyed in reverse order, so the chat is let go before the phone it belongs
// to.
struct Editing {
    PhoneDriver phone;
    ChatHistoryPtr chat;

    // One chat of one new message, open in the message editor.
    explicit Editing(const QString& name = QStringLiteral("Mara"))
    {
        // The time rows of the editor show only while message times are on, so this is set before
        // the editor opens.
        phone.scene().main().set(&MainFields::showMsgTime, true);
        auto made = std::make_shared<ChatHistory>();
        made->ContactName = name;
        chats(phone).push_back(made);
        // EXPECT and not ASSERT: an ASSERT returns from the function, which gtest does not allow
        // in a constructor. A failed step is recorded and the next ones still run.
        EXPECT_TRUE(phone.scene().store().SaveProfile());
        openSection(phone, "main_btn_chat");
        // Read from the list again once the section is open, so that the tests follow the object
        // the list holds by then and need not rely on "made" still being that one.
        chat = chats(phone).back();
        EXPECT_TRUE(phone.tap(reach(phone, QStringLiteral("menu_mainButton_editChats"))));
        EXPECT_TRUE(phone.tap(child(phone.find(QStringLiteral("chatContact_0")), "button_edit")));
        // The chat is empty until this tap; the message it adds is therefore row 0, which the next
        // line opens, and history[0], which message() returns.
        EXPECT_TRUE(phone.tap(addMsgButton(phone)));
        EXPECT_TRUE(phone.tap(child(phone.find(QStringLiteral("menuChatMsg_0")), "button_edit")));
    }
    // Looked up at each call, so that no reference is held across a change of the history. There
    // has to be a first message, which the constructor adds.
    ChatMessage& message() { return chat->history[0]; }
    // Null when the topmost popup is of another type, so call it only while the message editor is
    // on top.
    EditMsgPopup* popup() { return qobject_cast<EditMsgPopup*>(phone.scene().mainMenu().popups()->top()); }
    // Finds the choice by its caption on screen, so it serves other choices too, such as the time
    // colour "Dunkel".
    void style(const char* caption) { EXPECT_TRUE(phone.tap(phone.findText(QString::fromUtf8(caption)))); }
    // Tells whether the button was there to tap, not whether the message was accepted: a refused
    // save returns true as well, and the tests look for the refusal's text.
    bool save()
    {
        const bool tapped = phone.tap(phone.findText(QStringLiteral("SPEICHERN")));
        phone.advance(300);
        return tapped;
    }
    // Messages hold bare file names; the folder of the profile in use, Default here, has to be put
    // before them.
    QString folderFile(const QString& name) { return phone.path(QStringLiteral("Default/") + name); }
    // An empty msgPicture splits into one empty entry, not into none, so the size is the number of
    // pictures only when there is at least one.
    QStringList bundle() { return message().msgPicture.split(QLatin1Char(',')); }
};
} // namespace

TEST(MessageEditor, WritesEveryControlIntoTheMessageAtOnce)
{
    Editing e;
    QStringList log;
    // Connected after the editor is open, so the lines logged on the way there are not in the
    // list.
    QObject::connect(&e.phone.log(), &Log::logged,
                     [&](LogType, const QString& line, const QString&) { log << line; });
    // Any text, placeholders of a format included, is stored and logged as it is.
    const QString typed = QStringLiteral("Hallo %1%9");
    QQuickItem* text = child(e.phone.find(QStringLiteral("menu_textField_msgText")), "inputField");
    clearField(e.phone, text);
    typeInto(e.phone, text, typed);
    EXPECT_EQ(e.message().message, typed);

    // Three taps on one emoji: three tags stored, three emoji shown, in the field and the row.
    ASSERT_TRUE(e.phone.tap(e.phone.find(QStringLiteral("menu_button_emoji"))));
    ASSERT_NE(e.phone.find(QStringLiteral("chatmenu_emojiPicker")), nullptr);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(e.phone.tap(e.phone.find(QStringLiteral("emoji_3"))));
    EXPECT_EQ(e.message().message, typed + emoji::tag(3) + emoji::tag(3) + emoji::tag(3));
    EXPECT_EQ(text->property("text").toString(), typed + emoji::glyph(3).repeated(3));
    // The field and the picker's own button stay within reach while it is open.
    typeInto(e.phone, text, QStringLiteral("!"));
    // The field holds emoji and the message tags, so this checks the way back too: after typing,
    // the shown emoji are stored as tags again, with the new character behind the last.
    EXPECT_TRUE(e.message().message.endsWith(emoji::tag(3) + QStringLiteral("!")));
    ASSERT_TRUE(e.phone.tap(e.phone.find(QStringLiteral("menu_button_emoji"))));
    EXPECT_EQ(e.phone.find(QStringLiteral("chatmenu_emojiPicker")), nullptr);
    // Opened once more so that the change of style below has a picker to close.
    ASSERT_TRUE(e.phone.tap(e.phone.find(QStringLiteral("menu_button_emoji"))));

    // Another style closes the picker; a voice message is at least a second long.
    const QString logged = QStringLiteral("\nMsgText: ") + e.message().message + QStringLiteral("\nVoicemsg");
    e.style("Voice");
    // Searches for the line logged on the change of style: it must hold the typed text,
    // placeholders and tags included, directly followed by the voice style.
    EXPECT_TRUE(std::any_of(log.cbegin(), log.cend(), [&](const QString& line) {
        return line.startsWith(QStringLiteral("Open MSG to Edit")) && line.contains(logged);
    })) << "the text in the log";
    EXPECT_EQ(e.phone.find(QStringLiteral("chatmenu_emojiPicker")), nullptr);
    EXPECT_EQ(e.message().time, 1);
    EXPECT_NE(e.phone.findText(QStringLiteral("Länge: 1 sek.")), nullptr);
    slide(e.phone, "menu_slider_vmsg_length", 0.5);
    // A drag ends on a pixel, so the exact second is not foreseen. Half the slider's width has to
    // give more than 60, and the label has to name whatever second was stored.
    EXPECT_GT(e.message().time, 60);
    EXPECT_NE(e.phone.findText(QStringLiteral("Länge: %1 sek.").arg(e.message().time)), nullptr);

    QQuickItem* time = child(e.phone.find(QStringLiteral("menu_inputField_time")), "inputField");
    // Cleared first, since typing adds to what the field holds.
    clearField(e.phone, time);
    typeInto(e.phone, time, QStringLiteral("9:41"));
    EXPECT_EQ(e.message().msgTime, QStringLiteral("9:41"));
    e.style("Dunkel");
    EXPECT_EQ(e.message().timeColor, QStringLiteral("black"));

    // A date is always on the contact's side, and keeps no time rows.
    e.message().state = QStringLiteral("out");
    e.style("Datum");
    // The state was set to "out" by hand just before, so that the date style has something to
    // change.
    EXPECT_EQ(e.message().state, QStringLiteral("in"));
    EXPECT_EQ(e.phone.find(QStringLiteral("menu_inputField_time")), nullptr);
    typeInto(e.phone, child(e.phone.find(QStringLiteral("menu_textField_dateText")), "inputField"),
             QStringLiteral(" 1"));
    e.style("Text");
    // Going back to a text does not bring the earlier "out" back.
    EXPECT_EQ(e.message().state, QStringLiteral("in"));

    // Without message times the rows are hidden and the values kept.
    e.phone.scene().main().set(&MainFields::showMsgTime, false);
    EXPECT_EQ(e.phone.find(QStringLiteral("menu_inputField_time")), nullptr);
    ASSERT_TRUE(e.save());
    EXPECT_EQ(e.message().msgTime, QStringLiteral("9:41"));
    // A message saved as a text has no voice length: the seconds set with the slider are back at
    // 0, while the typed 9:41 stays although its row was hidden.
    EXPECT_EQ(e.message().time, 0);
    EXPECT_EQ(e.phone.scene().mainMenu().popups()->count(), 0);
    EXPECT_NE(e.phone.findText(emoji::toDisplay(e.message().message)), nullptr) << "the row shows the emoji";
}

TEST(MessageEditor, AVoiceMessageDrawsAWaveAtEverySave)
{
    Editing e;
    e.style("Voice");
    ASSERT_TRUE(e.save());
    // Only the range 1 to 8 is checked, as no particular wave is expected.
    EXPECT_GE(e.message().curve, 1);
    EXPECT_LE(e.message().curve, 8);
    EXPECT_EQ(e.message().message, QString());
    EXPECT_EQ(e.message().time, 1);

    // A length between two seconds is rounded, halves to the even one.
    ASSERT_TRUE(e.phone.tap(child(e.phone.find(QStringLiteral("menuChatMsg_0")), "button_edit")));
    // 2.5 becomes 2 and 3.5 becomes 4, 41.4 goes to the nearest second, and 200 is held at 180.
    // The values go straight to the popup because a drag could not hit them exactly.
    for (const auto& [slid, stored] : {std::pair{2.5, 2}, {3.5, 4}, {41.4, 41}, {200.0, 180}}) {
        e.popup()->setVoiceLength(slid);
        EXPECT_EQ(e.message().time, stored) << slid;
    }
}

TEST(MessageEditor, APickedPictureShowsAtOnceUprightAndLeavesWithAnotherStyle)
{
    Editing e;
    e.style("Bild");
    // The tap works but the save is refused: without a picture the editor stays open, and the
    // picking below goes on in it.
    ASSERT_TRUE(e.save());
    EXPECT_NE(e.phone.findText(QStringLiteral("Kein Bild in der Nachricht!")), nullptr);
    pick(e.phone, e.phone.find(QStringLiteral("button_picture")),
         galleryPhoto(e.phone, QStringLiteral("a.jpg"), 6));
    EXPECT_TRUE(showsUpright(e.phone, e.phone.find(QStringLiteral("button_picture"))));
    const QString first = e.message().msgPicture;
    // The photo was made with EXIF orientation 6, which is stored as RIGHT.
    EXPECT_EQ(e.message().msgPictureOrientation, QStringLiteral("RIGHT"));
    EXPECT_TRUE(QFileInfo::exists(e.folderFile(first)));
    pick(e.phone, e.phone.find(QStringLiteral("button_picture")),
         galleryPhoto(e.phone, QStringLiteral("b.jpg")));
    // A second pick gets a file name of its own, so the first file is not written over.
    EXPECT_NE(e.message().msgPicture, first);
    EXPECT_TRUE(QFileInfo::exists(e.folderFile(first))) << "a replaced pick keeps its file";
    ASSERT_TRUE(e.save());
    EXPECT_EQ(e.message().style, QStringLiteral("picture"));

    // As a text, the picture goes, and its file with the chat editor's save.
    ASSERT_TRUE(e.phone.tap(child(e.phone.find(QStringLiteral("menuChatMsg_0")), "button_edit")));
    const QString second = e.message().msgPicture;
    e.style("Text");
    ASSERT_TRUE(e.save());
    EXPECT_EQ(e.message().msgPicture, QString());
    // The message has let go of the name, yet the file outlasts the message editor's save.
    EXPECT_TRUE(QFileInfo::exists(e.folderFile(second)));
    // Here profile_btn_save is the save button of the chat editor, which is on top again now that
    // the message editor is closed.
    ASSERT_TRUE(e.phone.tap(e.phone.find(QStringLiteral("profile_btn_save"))));
    e.phone.advance(300);
    EXPECT_FALSE(QFileInfo::exists(e.folderFile(second)));
}

TEST(MessageEditor, APickedPictureIsLoggedUnderTheChatNameAsItStands)
{
    Editing e(QStringLiteral("Mara %1"));
    QStringList log;
    QObject::connect(&e.phone.log(), &Log::logged,
                     [&](LogType, const QString& line, const QString&) { log << line; });
    e.style("Bild");
    pick(e.phone, e.phone.find(QStringLiteral("button_picture")),
         galleryPhoto(e.phone, QStringLiteral("a.jpg")));
    // The two-argument arg() fills both places in one pass, so the "%1" put in for %2 is not
    // replaced in turn and the line ends in "Mara %1 (0)". Comparing the whole filtered list also
    // proves that the line is logged exactly once.
    EXPECT_EQ(log.filter(QStringLiteral("New Data Path")),
              QStringList{QStringLiteral("New Data Path (%1) created for Mara %2 (0)")
                              .arg(e.folderFile(e.message().msgPicture), QStringLiteral("%1"))});
}

TEST(MessageEditor, ABundleIsPickedOrderedAndChecked)
{
    Editing e;
    // Follows the row model through all the changes below. In Warning mode a broken model rule is
    // logged, where Fatal would end the process.
    QAbstractItemModelTester tester(e.popup()->bundleRows(),
                                    QAbstractItemModelTester::FailureReportingMode::Warning);
    e.style("Bild");
    pick(e.phone, e.phone.find(QStringLiteral("button_picture")),
         galleryPhoto(e.phone, QStringLiteral("s.jpg")));
    const QString single = e.message().msgPicture;
    e.style("Mehrere");
    EXPECT_EQ(e.message().msgPicture, QString()) << "the single picture gives way";
    ASSERT_TRUE(e.save());
    EXPECT_NE(e.phone.findText(QStringLiteral("Mindestens 2 Bilder einfügen!")), nullptr);

    for (const auto& [file, exif] : {std::pair{"a.jpg", 1}, {"b.jpg", 6}, {"c.jpg", 3}})
        pick(e.phone, e.phone.findText(QStringLiteral("+ Bild")),
             galleryPhoto(e.phone, QString::fromLatin1(file), exif));
    // The orientations are a comma list in the order of the names: EXIF 1, 6 and 3 give UP, RIGHT
    // and DOWN.
    EXPECT_EQ(e.message().msgPictureOrientation, QStringLiteral("UP,RIGHT,DOWN"));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(showsUpright(
            e.phone, child(e.phone.find(QStringLiteral("menu_bundlePicture_%1").arg(i)), "Image_active")))
            << i;
    const QStringList names = e.bundle();

    ASSERT_TRUE(e.phone.tap(child(e.phone.find(QStringLiteral("menu_bundlePicture_2")), "btn_up")));
    // Row 2 has changed places with row 1, and its DOWN has to move along with its name, or the
    // thumbnails would be turned wrongly.
    EXPECT_EQ(e.bundle(), (QStringList{names[0], names[2], names[1]}));
    EXPECT_EQ(e.message().msgPictureOrientation, QStringLiteral("UP,DOWN,RIGHT"));
    ASSERT_TRUE(e.phone.tap(child(e.phone.find(QStringLiteral("menu_bundlePicture_0")), "btn_up")));
    ASSERT_TRUE(e.phone.tap(child(e.phone.find(QStringLiteral("menu_bundlePicture_2")), "btn_down")));
    // The first row cannot go up nor the last one down: both taps land, and the order stays.
    EXPECT_EQ(e.bundle(), (QStringList{names[0], names[2], names[1]}));

    // A touch on a thumbnail replaces that picture.
    pick(e.phone, child(e.phone.find(QStringLiteral("menu_bundlePicture_1")), "Image_active"),
         galleryPhoto(e.phone, QStringLiteral("d.jpg"), 8));
    // After the move, names[2] is the one at index 1. Only its place in the orientations changes,
    // from DOWN to LEFT for EXIF 8; the neighbours keep theirs.
    EXPECT_NE(e.bundle()[1], names[2]);
    EXPECT_EQ(e.message().msgPictureOrientation, QStringLiteral("UP,LEFT,RIGHT"));
    EXPECT_TRUE(
        showsUpright(e.phone, child(e.phone.find(QStringLiteral("menu_bundlePicture_1")), "Image_active")));

    // "Single" keeps the bundle, which is no picture: it is refused, and still there on the way back.
    const QString joined = e.message().msgPicture;
    e.style("Single");
    // There is no single picture to delete here, so the button for it is missing although
    // msgPicture is not empty.
    EXPECT_EQ(e.phone.find(QStringLiteral("menu_button_delMsgPicture")), nullptr);
    ASSERT_TRUE(e.save());
    EXPECT_NE(e.phone.findText(QStringLiteral("Kein Bild in der Nachricht!")), nullptr);
    e.style("Mehrere");
    EXPECT_EQ(e.message().msgPicture, joined);
    EXPECT_NE(e.phone.find(QStringLiteral("menu_bundlePicture_2")), nullptr);

    // An unreadable picture keeps a row that can be deleted.
    QFile::remove(e.folderFile(e.bundle()[0]));
    // The mode is the bundle one already; it is set again after the file is gone, so that the rows
    // are looked at anew.
    e.popup()->setBundleMode(true);
    e.phone.advance(100);
    EXPECT_NE(e.phone.findText(QStringLiteral("Fehlt")), nullptr);
    ASSERT_TRUE(e.phone.tap(child(e.phone.find(QStringLiteral("menu_bundlePicture_0")), "button_delete")));
    // Two of the three are left, just enough for the save below, which refuses fewer than two.
    EXPECT_EQ(e.bundle().size(), 2);
    EXPECT_EQ(e.phone.findText(QStringLiteral("Fehlt")), nullptr);
    ASSERT_TRUE(e.save());
    EXPECT_EQ(e.message().style, QStringLiteral("pictureBundle"));
    EXPECT_EQ(e.phone.scene().mainMenu().popups()->count(), 0);
}
