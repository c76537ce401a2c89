// Screenshots of the menu's chats list, chat editor, message editor, bundle rows and emoji
// picker in both designs and sizes, for looking at. They are written only when
// KESTRUNE_SCREENSHOTS names a folder.

#include "tests/Menu/ChatMenuTouches.h"

#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/EmojiSheet.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/templates/EditMsgPopup.h"

#include "tests/look/ShotSheet.h"

#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;
using namespace chat_touches;

namespace {
// Builds sample chats, walks the menu to one of their screens and hands the resulting table of
// shots to takeShots. The helpers stack: line makes one message, prepared fills and saves three
// chats and opens the list, openEditor goes on into the first chat, and openMessage opens one
// message of it. Chats have to be in the store before the menu opens, and the message rows used in
// the table are positions in the history that prepared builds. Changing that history therefore
// changes what several shots show.
ChatMessage line(const char* state, const char* style, const QString& text)
{
    ChatMessage m;
    m.state = QString::fromLatin1(state);
    m.style = QString::fromLatin1(style);
    m.message = text;
    m.msgTime = QStringLiteral("00:00");
    m.timeColor = QStringLiteral("white");
    return m;
}

// Three chats, the first with a picture and messages of every kind, and the list open.
void prepared(PhoneDriver& p)
{
    auto mara = std::make_shared<ChatHistory>();
    mara->ContactName = QStringLiteral("Mara Lindqvist-Oberhausen von Falkenstein");
    ChatMessage voice = line("out", "voice", {});
    voice.time = 42;
    mara->history = {line("in", "date", QStringLiteral("Montag, 3. Juni")),
                     line("in", "text", QStringLiteral("Hallo, bist du schon am Bahnhof? ") + emoji::tag(2)),
                     line("out", "text", QStringLiteral("Gleich da ") + emoji::tag(5) + emoji::tag(5)),
                     voice,
                     line("in", "picture", {}),
                     line("out", "pictureBundle", {})};
    // The order of the history above is relied on by openMessage: 0 is the date, 1 the incoming
    // text, 2 the outgoing one, 3 the voice message, 4 the picture and 5 the bundle.
    mara->startingMsg = 2;
    for (const char* name : {"Kim", "Jonas"}) {
        auto chat = std::make_shared<ChatHistory>();
        chat->ContactName = QString::fromLatin1(name);
        chats(p).push_back(chat);
    }
    // Inserted at the front, whatever the list already holds, because openEditor edits the chat in
    // row chatContact_0 and needs the one with the full history there.
    chats(p).insert(chats(p).begin(), mara);
    p.scene().main().set(&MainFields::active_chat, QStringLiteral("Kim"));
    p.scene().main().set(&MainFields::showMsgTime, true);
    // Saved before the menu opens, because opening it reads the stored profile again and would
    // drop chats that exist only in memory.
    p.scene().store().SaveProfile();
    openSection(p, "main_btn_chat");
    p.tap(reach(p, QStringLiteral("menu_mainButton_editChats")));
}

// A list longer than the screen, with names of every length, the active one far down.
void fullList(PhoneDriver& p)
{
    for (const char* name :
         {"Mama", "Jonas Becker", "Büro", "Lea", "Dr. Konstantin Wiesenthal-Brandenburger",
          "Fußballtraining Donnerstag 18 Uhr", "Kim", "Oma & Opa", "Nachbarin Frau Özdemir", "Tom", "Sophie",
          "Hausverwaltung Müller & Söhne GmbH", "Paul", "Zahnarzt"}) {
        auto chat = std::make_shared<ChatHistory>();
        // These names hold umlauts and a sharp s, two bytes each in UTF-8. Reading them as
        // Latin-1, as prepared does with its plain ASCII names, would turn "Büro" into five
        // characters.
        chat->ContactName = QString::fromUtf8(name);
        chats(p).push_back(chat);
    }
    // The active chat is chosen by name, so this has to match an entry above exactly. It is the
    // eighth of fourteen.
    p.scene().main().set(&MainFields::active_chat, QStringLiteral("Oma & Opa"));
    p.scene().store().SaveProfile();
    openSection(p, "main_btn_chat");
    p.tap(reach(p, QStringLiteral("menu_mainButton_editChats")));
}

// Leaves the first chat open in the editor with a contact picture chosen. The photo carries EXIF
// orientation 6, a quarter turn, so the shot shows whether the picture is turned upright.
void openEditor(PhoneDriver& p)
{
    prepared(p);
    p.tap(child(p.find(QStringLiteral("chatContact_0")), "button_edit"));
    pick(p, p.find(QStringLiteral("button_picture")), galleryPhoto(p, QStringLiteral("face.jpg"), 6));
}

// The row counts from 0 in the history built by prepared. The popup is opened through the editor
// itself, so the row need not be scrolled into view first.
void openMessage(PhoneDriver& p, int row)
{
    openEditor(p);
    editor(p).editMsg(row);
    p.advance(300);
}

// Names go with functions that bring a phone to the wanted screen. Helpers of the right signature
// stand in the table directly; the others are wrapped in lambdas that capture nothing.
const Shot shots[] = {
    {"chats-section", [](PhoneDriver& p) { openSection(p, "main_btn_chat"); }},
    {"chats-list", prepared},
    {"chats-list-full", fullList},
    {"chats-new",
     [](PhoneDriver& p) {
         openSection(p, "main_btn_chat");
         p.scene().mainMenu().chats()->newChat();
     }},
    {"chats-fill",
     [](PhoneDriver& p) {
         openSection(p, "main_btn_chat");
         p.scene().mainMenu().chats()->fillChats();
     }},
    {"chats-editor", openEditor},
    {"chats-editor-new",
     [](PhoneDriver& p) {
         openSection(p, "main_btn_chat");
         newChat(p, QStringLiteral("Lena Hoffmann"));
     }},
    {"chats-editor-end",
     [](PhoneDriver& p) {
         openEditor(p);
         p.tap(addMsgButton(p));
     }},
    {"chats-msg-text", [](PhoneDriver& p) { openMessage(p, 1); }},
    {"chats-msg-emoji",
     [](PhoneDriver& p) {
         openMessage(p, 1);
         p.tap(p.find(QStringLiteral("menu_button_emoji")));
     }},
    {"chats-msg-voice", [](PhoneDriver& p) { openMessage(p, 3); }},
    {"chats-msg-picture",
     [](PhoneDriver& p) {
         openMessage(p, 4);
         pick(p, p.find(QStringLiteral("button_picture")), galleryPhoto(p, QStringLiteral("one.jpg")));
     }},
    {"chats-msg-bundle",
     [](PhoneDriver& p) {
         openMessage(p, 5);
         // Three photos with EXIF orientations 1, 6 and 3 (upright, quarter turn, upside down),
         // stored as b1.jpg, b6.jpg and b3.jpg. The button is looked up again in each round, so no
         // item from before the previous pick is used.
         for (int exif : {1, 6, 3})
             pick(p, p.findText(QStringLiteral("+ Bild")),
                  galleryPhoto(p, QStringLiteral("b%1.jpg").arg(exif), exif));
     }},
    {"chats-msg-bundle-missing",
     [](PhoneDriver& p) {
         openEditor(p);
         // The message is changed by reference in the history being edited, before editMsg opens
         // it, so that the popup is built from the new values. Names and orientations are
         // comma-separated lists of equal length, matched by position: gone-1.png goes with UP and
         // gone-2.png with RIGHT.
         ChatMessage& bundle = editor(p).actEditHistory()->history[5];
         bundle.msgPicture = QStringLiteral("gone-1.png,gone-2.png");
         bundle.msgPictureOrientation = QStringLiteral("UP,RIGHT");
         editor(p).editMsg(5);
         p.advance(300);
     }},
    {"chats-msg-date", [](PhoneDriver& p) { openMessage(p, 0); }},
};
} // namespace

TEST(ChatEditorShots, ListEditorAndPopupsInBothDesignsAndSizes)
{
    // The skip below returns from the test, so takeShots is not reached with an empty folder.
    const QString folder = shotFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "set KESTRUNE_SCREENSHOTS to a folder to write them";
    takeShots(folder, shots);
}
