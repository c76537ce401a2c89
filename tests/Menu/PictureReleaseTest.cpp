// A picture deleted in the menu keeps its file until the profile that no longer names it is
// stored: a restart before brings back the profile as it was stored, with every picture it
// names, and the menu's exit takes the files.

#include "tests/Menu/ChatMenuTouches.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Controller/MAIN.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Phone/Contacts/ContactBook.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>

using namespace testing_support;
using namespace chat_touches;

namespace {
// The contact's name is also the key of his picture, so prepare and the phone book deletion have
// to use the same one.
const QString bert = QStringLiteral("Bert Brandt");

// An incoming message of the given style. Only a text gets words; for several pictures the names
// are joined by commas, and {} means none.
ChatMessage message(const QString& style, const QString& pictures)
{
    ChatMessage m;
    m.message = style == words::text ? QStringLiteral("Bis gleich") : QString();
    m.state = words::in;
    m.style = style;
    m.msgPicture = pictures;
    return m;
}

// The chats "Pic" (a text, a picture and a bundle of two, and its own picture) and "Anna", the
// caller's picture and Bert with his picture, stored.
void prepare(PhoneDriver& phone)
{
    Pictures& pictures = phone.scene().pictures();
    const QString photo = galleryPhoto(phone, QStringLiteral("a.jpg"));
    auto pic = std::make_shared<ChatHistory>();
    pic->ContactName = QStringLiteral("Pic");
    QStringList names;
    // The one photo is added three times, for three names. A failed add puts in an empty name, so
    // the indexes 0 to 2 used below hold in any case.
    for (int i = 0; i < 3; ++i)
        names << pictures.AddMsgPicture(photo, pic->ContactName, i).value_or(QString());
    pic->history = {message(words::text, {}), message(words::picture, names[0]),
                    message(words::pictureBundle, names[1] + QLatin1Char(',') + names[2])};
    // One orientation for each of the two names, in the same order.
    pic->history[2].msgPictureOrientation = QStringLiteral("UP,UP");
    ASSERT_TRUE(pictures.ChangeChatProfilePicture(*pic, photo, QStringLiteral("UP")));
    auto anna = std::make_shared<ChatHistory>();
    anna->ContactName = QStringLiteral("Anna");
    anna->history = {message(words::text, {})};
    // "Pic" comes first: the touches open chatContact_0, and picFiles reads chat 0.
    chats(phone) = {pic, anna};
    ASSERT_TRUE(pictures.SetICProfilepicture(photo, QStringLiteral("UP")));
    ContactBook& book = phone.scene().contactBook();
    book.AddContact(bert, QStringLiteral("0171 3920012"), false);
    ASSERT_TRUE(pictures.AddProfilePicture(bert, photo, 0));
    // Stored last, as a restart brings back only what has been saved by then.
    ASSERT_TRUE(phone.scene().store().SaveProfile());
}

// Every picture file that the loaded profile names, by its path.
QStringList namedFiles(PhoneDriver& phone)
{
    const QString folder = phone.path(QStringLiteral("Default/"));
    Pictures& pictures = phone.scene().pictures();
    QStringList files;
    for (const ChatHistoryPtr& chat : chats(phone)) {
        if (!chat->profilePicturePath.isEmpty())
            files << chat->profilePicturePath;
        // Messages hold bare names, several of them joined by commas, so the folder goes before
        // each, while the other pictures are held as whole paths. Skipping empty parts keeps a
        // message without a picture from adding the bare folder.
        for (const ChatMessage& m : chat->history)
            for (const QString& part : m.msgPicture.split(QLatin1Char(','), Qt::SkipEmptyParts))
                files << folder + part;
    }
    // Contacts can have a picture in both lists. Entries that stand for a generic picture are left
    // out.
    for (const auto* list : {pictures.ProfilePicturePathList.get(), pictures.BigProfilePictureList.get()})
        for (const QString& name : list->keys())
            if (!pictureNames::isGeneric(list->value(name)))
                files << list->value(name);
    if (!pictures.icProfilepicturePath.isEmpty())
        files << pictures.icProfilepicturePath;
    return files;
}

// True for an empty list as well.
bool allExist(const QStringList& files)
{
    return std::all_of(files.begin(), files.end(), [](const QString& f) { return QFileInfo::exists(f); });
}

// The ASSERT leaves only this helper when the text is not on show; the caller goes on with the
// failure recorded.
void tapText(PhoneDriver& phone, const QString& text)
{
    ASSERT_TRUE(phone.tap(phone.findText(text)));
    phone.advance(300);
}

// Back to the main panel, and out with its save.
void leaveMenu(PhoneDriver& phone)
{
    // Taps nothing when the main panel is already showing. The limit of four ends the loop if the
    // save button never comes up.
    for (int i = 0; i < 4 && !phone.find(QStringLiteral("main_btn_save")); ++i)
        tapText(phone, QStringLiteral("ZURÜCK"));
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("main_btn_save"))));
    phone.advance(300);
}

void openChatEditor(PhoneDriver& phone)
{
    openSection(phone, "main_btn_chat");
    ASSERT_TRUE(phone.tap(reach(phone, QStringLiteral("menu_mainButton_editChats"))));
    ASSERT_TRUE(phone.tap(child(phone.find(QStringLiteral("chatContact_0")), "button_edit")));
    phone.advance(300);
}

// The rows are those of prepare: 0 is the text, 1 the single picture, 2 the bundle.
void openMessageEditor(PhoneDriver& phone, int row)
{
    openChatEditor(phone);
    ASSERT_TRUE(phone.tap(child(phone.find(QStringLiteral("menuChatMsg_%1").arg(row)), "button_edit")));
    phone.advance(300);
}

// The message editor closed, and the chat editor's save.
void saveChatEditor(PhoneDriver& phone)
{
    // The message editor may be closed already, after its own save, or may never have been opened,
    // so its No is tapped only if it is there. No does not bring a deleted picture back, since the
    // deletion is in the message by then.
    if (QQuickItem* no = phone.find(QStringLiteral("menu_button_N"))) {
        ASSERT_TRUE(phone.tap(child(no, "button")));
    }
    phone.advance(300);
    ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("profile_btn_save"))));
    phone.advance(300);
}

// One way to delete pictures. "act" begins at the home screen and stops short of storing the
// profile; it runs twice for each entry, the second time after a restart, so it must not count on
// anything left from the first. "save" carries on from where "act" ends. "files" has to be called
// before "act", because afterwards the profile no longer names them.
struct Deletion {
    const char* what;
    std::function<void(PhoneDriver&)> act;
    std::function<void(PhoneDriver&)> save;
    // The files the deletion lets go of, read from the prepared profile.
    std::function<QStringList(PhoneDriver&)> files;
};

// The files of one message of the first chat: one for message 1, two for message 2.
QStringList picFiles(PhoneDriver& phone, int message)
{
    const QString folder = phone.path(QStringLiteral("Default/"));
    QStringList files;
    for (const QString& part : chats(phone)[0]->history[size_t(message)].msgPicture.split(QLatin1Char(',')))
        files << folder + part;
    return files;
}

// Deletions made inside the chat editor are stored with that editor's save, the others by leaving
// the menu.
const Deletion deletions[] = {
    {"a chat deleted in the menu",
     [](PhoneDriver& phone) {
         openSection(phone, "main_btn_chat");
         ASSERT_TRUE(phone.tap(reach(phone, QStringLiteral("menu_mainButton_editChats"))));
         ASSERT_TRUE(phone.tap(child(phone.find(QStringLiteral("chatContact_0")), "button_delete")));
         tapText(phone, QStringLiteral("JA"));
     },
     leaveMenu,
     [](PhoneDriver& phone) {
         // The + binds before the <<, so the chat's own picture is added to the joined list: one
         // file, two files and this one make four.
         return picFiles(phone, 1) + picFiles(phone, 2) << chats(phone)[0]->profilePicturePath;
     }},
    {"the chat's picture deleted in the chat editor",
     [](PhoneDriver& phone) {
         openChatEditor(phone);
         ASSERT_TRUE(touch(phone, "menu_button_deletePicture"));
     },
     saveChatEditor, [](PhoneDriver& phone) { return QStringList{chats(phone)[0]->profilePicturePath}; }},
    {"a message's picture deleted in the message editor",
     [](PhoneDriver& phone) {
         openMessageEditor(phone, 1);
         ASSERT_TRUE(phone.tap(phone.find(QStringLiteral("menu_button_delMsgPicture"))));
     },
     saveChatEditor, [](PhoneDriver& phone) { return picFiles(phone, 1); }},
    {"a message's picture given up for several",
     [](PhoneDriver& phone) {
         openMessageEditor(phone, 1);
         // The tap alone drops the single picture; the message editor is not saved in this case.
         tapText(phone, QStringLiteral("Mehrere"));
     },
     saveChatEditor, [](PhoneDriver& phone) { return picFiles(phone, 1); }},
    {"a picture message made a text",
     [](PhoneDriver& phone) {
         openMessageEditor(phone, 1);
         tapText(phone, QStringLiteral("Text"));
         // This case does save the message editor, so saveChatEditor finds no No button to tap.
         tapText(phone, QStringLiteral("SPEICHERN"));
     },
     saveChatEditor, [](PhoneDriver& phone) { return picFiles(phone, 1); }},
    {"the caller's picture deleted",
     [](PhoneDriver& phone) {
         openSection(phone, "main_btn_call");
         ASSERT_TRUE(touch(phone, "menu_button_deleteICPicture"));
     },
     leaveMenu,
     [](PhoneDriver& phone) { return QStringList{phone.scene().pictures().icProfilepicturePath}; }},
    {"the phone book deleted",
     [](PhoneDriver& phone) {
         openSection(phone, "main_btn_contacts");
         tapText(phone, QStringLiteral("Telefonbuch löschen"));
         tapText(phone, QStringLiteral("JA"));
     },
     leaveMenu,
     [](PhoneDriver& phone) {
         // With no path found this is an empty name, which the test's check against the prepared
         // files turns down.
         return QStringList{phone.scene().pictures().GetPicturePath(bert).value_or(QString())};
     }},
};
} // namespace

TEST(PictureRelease, AMenuDeletionKeepsItsFilesUntilTheProfileWithoutThemIsStored)
{
    for (const Deletion& deletion : deletions) {
        SCOPED_TRACE(deletion.what);
        // A phone of its own for each deletion, so that none starts from a profile another has
        // changed.
        PhoneDriver phone;
        prepare(phone);
        const QStringList prepared = namedFiles(phone);
        const QStringList released = deletion.files(phone);
        ASSERT_TRUE(allExist(prepared));
        // Makes sure the case is about real pictures: an empty name, or the bare folder that
        // picFiles gives for a message without one, is not among the prepared files and stops the
        // test here.
        for (const QString& file : released)
            ASSERT_TRUE(prepared.contains(file)) << file.toStdString();

        // The program ends before the menu is left: the stored profile is whole.
        deletion.act(phone);
        EXPECT_TRUE(allExist(released)) << "no file goes before the save";
        phone.restart();
        // The lists are compared with their order, so the pictures also have to come back in the
        // same places.
        EXPECT_EQ(namedFiles(phone), prepared);
        EXPECT_TRUE(allExist(prepared));

        // Stored without them, they go.
        deletion.act(phone);
        deletion.save(phone);
        for (const QString& file : released)
            EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
        // Loads what was stored, to show both halves: the profile no longer names the released
        // files, and each file it still names is there.
        phone.restart();
        const QStringList named = namedFiles(phone);
        EXPECT_TRUE(allExist(named));
        for (const QString& file : released)
            EXPECT_FALSE(named.contains(file)) << file.toStdString();
    }
}
