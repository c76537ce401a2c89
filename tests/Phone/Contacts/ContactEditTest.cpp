// Editing a contact in its panel on real touches and keys: texts, both pictures, favourite,
// rename, delete and what a restart keeps; what ends an edit, and what an edit refuses.

#include "tests/Phone/Contacts/ContactScreen.h"
#include "tests/Shell/LoggedDuring.h"

#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/Tooltip.h"
#include "Scripts/DataPersistance/FileDataHandler.h"
#include "Scripts/Home/HomeScreen.h"
#include "Scripts/Menu/MainMenu.h"
#include "Scripts/Shell/Navigation.h"
#include "tests/support/FileSizeLimit.h"

#include <QDir>
#include <QFile>

#include <functional>

using namespace contact_tests;
using shell_test::loggedDuring;

// The steps build on each other: each stage edits what the one before it stored, so the number,
// the turned picture, the full-screen picture and favourite place 1 must all still be there when
// Anna has become Zora. A failure early on shows up again in later expectations.
TEST(ContactEdit, AContactIsEditedGivenPicturesFavouredRenamedAndDeleted)
{
    PhoneDriver phone;
    openContacts(phone);
    ContactBook& book = bookOf(phone);
    ASSERT_TRUE(phone.findText(QStringLiteral("Anna")));

    // Name and number, and the picture, which shows from the pick on but is stored by the save.
    editPanel(phone, 1);
    // isWriting is true for as long as an edit is open, so that typed letters are not taken for
    // operator keys. The tests below check that it falls back to false however the edit ends.
    EXPECT_TRUE(phone.scene().main().isWriting) << "the operator's keys are off";
    typeInto(phone, 1, "NumberTextInputField", QStringLiteral("0176 04069011"));
    tapPart(phone, 1, "ImageMask");
    EXPECT_EQ(phone.gallery().opened, 1);
    phone.gallery().pick(photoFile(phone, QStringLiteral("anna.jpg"), 6));
    // The pick alone must not reach the stored pictures: until EditButton is tapped there is no
    // entry for Anna, so a cancel has nothing to undo there.
    EXPECT_FALSE(phone.scene().pictures().KeyExists(QStringLiteral("Anna")));
    tapPart(phone, 1, "EditButton");
    phone.advance(300);
    EXPECT_TRUE(phone.findText(QStringLiteral("Kontakt gespeichert!")));
    EXPECT_FALSE(phone.scene().main().isWriting);
    EXPECT_EQ(book.find(QStringLiteral("Anna"))->number, QLatin1String("0176 04069011"));
    // The orientation comes from the photo: anna.jpg was made with 6 as its third argument, and
    // the save files that under Anna as RIGHT.
    EXPECT_EQ(phone.scene().pictures().ProfilepictureOrientationList->value(QStringLiteral("Anna")),
              QLatin1String("RIGHT"));

    // The full-screen picture and the favourite.
    editPanel(phone, 1);
    tapPart(phone, 1, "addBigPictureBtn");
    phone.gallery().pick(photoFile(phone, QStringLiteral("anna-big.jpg")));
    phone.advance(50);
    EXPECT_TRUE(phone.findText(QStringLiteral("Großes Profilbild hinzugefügt!")));
    EXPECT_EQ(part(part(panel(phone, 1), "addBigPictureBtn"), "ContactButtonGlyph")
                  ->property("color")
                  .value<QColor>(),
              QColor(QStringLiteral("#2ecc71")));
    // Unlike the texts and the small picture, an added full-screen picture is not dropped by this
    // cancel. The restart below still finds it, as zora->bigPicture and as a sprite.
    tapPart(phone, 1, "cancelEditButton");
    tapPart(phone, 1, "FavoriteButton");
    // The first favourite gets place 1, and the same number is used three ways: as the result of
    // checkFavouriteIndex, as the text of favIndex, and as the position in FavoriteList->items
    // read after the restart.
    EXPECT_EQ(book.checkFavouriteIndex(*book.find(QStringLiteral("Anna"))), 1);
    EXPECT_EQ(part(panel(phone, 1), "favIndex")->property("text").toString(), QLatin1String("1"));

    // The rename takes everything along.
    editPanel(phone, 1);
    typeInto(phone, 1, "NameTextInputField", QStringLiteral("Zora"));
    tapPart(phone, 1, "EditButton");
    phone.advance(300);
    // From here on the book, the pictures and the contact are fetched from the phone again,
    // because the restart loads them from the stored profile. Expectations on the earlier book
    // reference would say nothing about what was stored.
    phone.restart();
    ContactBook& again = bookOf(phone);
    const ContactPtr zora = again.find(QStringLiteral("Zora"));
    ASSERT_TRUE(zora);
    EXPECT_FALSE(again.ContactExists(QStringLiteral("Anna")));
    EXPECT_EQ(zora->number, QLatin1String("0176 04069011"));
    EXPECT_TRUE(zora->bigPicture);
    Pictures& pictures = phone.scene().pictures();
    EXPECT_EQ(pictures.ProfilepictureOrientationList->value(QStringLiteral("Zora")), QLatin1String("RIGHT"));
    EXPECT_FALSE(pictures.LoadContactPicture(QStringLiteral("Zora")).isNull());
    EXPECT_FALSE(pictures.GetBigImageSprite(QStringLiteral("Zora")).isNull());
    // The favourite must follow the rename as well: place 1 has to carry the new name and the
    // edited number, not a leftover entry for Anna.
    EXPECT_EQ(again.FavoriteList->items.at(1)->name, QLatin1String("Zora"));
    EXPECT_EQ(again.FavoriteList->items.at(1)->number, QLatin1String("0176 04069011"));

    // And the delete, which takes its picture along.
    phone.scene().main().ShowMenu(QStringLiteral("ContactBook"), true);
    phone.advance(300);
    // The row is looked up because the rename moved the contact in the sorted book. Row 0 holds a
    // letter header, so a contact's row is above 0, and the assertion stops the test before a
    // wrong panel is tapped.
    const int row = again.rows()->rowOf(zora.get());
    ASSERT_GT(row, 0);
    editPanel(phone, row);
    tapPart(phone, row, "deleteContactButton");
    phone.advance(300);
    EXPECT_FALSE(phone.findText(QStringLiteral("Zora")));
    EXPECT_FALSE(phone.scene().main().isWriting);
    phone.restart();
    EXPECT_FALSE(bookOf(phone).ContactExists(QStringLiteral("Zora")));
    EXPECT_FALSE(phone.scene().pictures().KeyExists(QStringLiteral("Zora")));
    // A contact's picture lies in the profile folder under the contact's name, so the file has to
    // go together with the entry that KeyExists looks up.
    EXPECT_FALSE(QFile::exists(phone.path(QStringLiteral("Default/Zora"))));
}

TEST(ContactEdit, WhateverClosesThePanelCancelsTheEdit)
{
    PhoneDriver phone;
    openContacts(phone);
    ContactBook& book = bookOf(phone);
    QStringList called;
    // What gets collected is the signal's first argument. For a tap on Bert's call button that is
    // his name, which is why the list is compared with "Bert" and not with a phone number.
    QObject::connect(&book, &ContactBook::callRequested,
                     [&](const QString& number, const QString&, const ContactPtr&) { called << number; });

    // Leaving the contacts.
    editPanel(phone, 1);
    phone.scene().main().ShowMenu(QStringLiteral("ContactBook"), false);
    EXPECT_FALSE(book.editor()->editMode());
    EXPECT_FALSE(phone.scene().main().isWriting);

    // The call button, of the edited panel or of another.
    phone.scene().main().ShowMenu(QStringLiteral("ContactBook"), true);
    phone.advance(300);
    editPanel(phone, 1);
    // The tap goes to row 3, Bert, while row 1, Anna, is in the edit: a call from a different
    // panel has to end the edit too, and it must call Bert and not the edited contact.
    tapPart(phone, 3, "CallButton");
    EXPECT_EQ(called, QStringList{QStringLiteral("Bert")});
    EXPECT_FALSE(book.editor()->editMode());
    EXPECT_FALSE(phone.scene().main().isWriting);
    EXPECT_FALSE(book.showContactBook());

    // Opening another panel, and closing the edited one.
    phone.scene().main().ShowMenu(QStringLiteral("ContactBook"), true);
    phone.advance(300);
    editPanel(phone, 1);
    // Only one panel is open at a time, so opening Bert's closes Anna's, and with it her edit. The
    // second half closes the edited panel by its own button instead.
    tapPart(phone, 3, "MenuButton");
    EXPECT_FALSE(book.editor()->editMode());
    phone.advance(300);
    editPanel(phone, 3);
    tapPart(phone, 3, "MenuButton");
    EXPECT_FALSE(book.editor()->editMode());
    EXPECT_FALSE(phone.scene().main().isWriting);
    // Besides the flag, a real key press is tried: B switches the black screen on, which works
    // only once the letters are no longer kept for the text fields.
    phone.tapKey(Qt::Key_B);
    EXPECT_TRUE(phone.scene().main().blackscreenIsOn) << "the operator's keys work again";
}

TEST(ContactEdit, ACancelledEditShowsAndKeepsWhatIsStored)
{
    PhoneDriver phone;
    openContacts(phone);
    ContactBook& book = bookOf(phone);
    editPanel(phone, 1);
    typeInto(phone, 1, "NameTextInputField", QStringLiteral("Anja"));
    typeInto(phone, 1, "NumberTextInputField", QStringLiteral("0"));
    tapPart(phone, 1, "ImageMask");
    phone.gallery().pick(photoFile(phone, QStringLiteral("x.jpg")));
    // While the edit is open the row's PictureRole delivers the picked photo as a preview source,
    // though nothing is stored yet. This shows that the pick did arrive, so that the comparison
    // after the cancel proves something.
    const QString preview = book.rows()
                                ->data(book.rows()->index(1), ContactListModel::PictureRole)
                                .value<ShownPicture>()
                                .source.toString();
    EXPECT_TRUE(preview.contains(QLatin1String("preview"))) << preview.toStdString();
    tapPart(phone, 1, "cancelEditButton");
    phone.advance(50);

    EXPECT_TRUE(phone.findText(QStringLiteral("Anna")));
    EXPECT_TRUE(phone.findText(QStringLiteral("0171 3920011")));
    EXPECT_FALSE(phone.findText(QStringLiteral("Anja")));
    // The row has to return to exactly the picture that the store yields for Anna. A preview left
    // in the model would still differ here even if both texts were right again.
    EXPECT_EQ(book.rows()->data(book.rows()->index(1), ContactListModel::PictureRole).value<ShownPicture>(),
              phone.scene().pictures().LoadContactBookPreviewPicture(*book.find(QStringLiteral("Anna"))));

    // A later save of another contact applies no picture.
    editPanel(phone, 3);
    tapPart(phone, 3, "EditButton");
    phone.advance(50);
    EXPECT_FALSE(phone.scene().pictures().KeyExists(QStringLiteral("Anna")));
    EXPECT_FALSE(phone.scene().pictures().KeyExists(QStringLiteral("Bert")));
}

TEST(ContactEdit, RefusedNamesKeepTheEditOpenAndChangeNothing)
{
    // All cases run within one open edit, one after the other, so each also proves that the
    // refusal before it left the panel usable. The single letters get the same answer as the name
    // of an existing contact.
    const struct {
        const char* typed;
        const char* tip;
    } cases[] = {{"", "Bitte Namen angeben!"},
                 {"Bert", "Kontakt bereits vorhanden!"},
                 {"Q", "Kontakt bereits vorhanden!"},
                 {"C", "Kontakt bereits vorhanden!"}};
    PhoneDriver phone;
    openContacts(phone);
    editPanel(phone, 1);
    for (const auto& c : cases) {
        typeInto(phone, 1, "NameTextInputField", QString::fromLatin1(c.typed));
        tapPart(phone, 1, "EditButton");
        phone.advance(20);
        EXPECT_TRUE(phone.findText(QString::fromUtf8(c.tip))) << c.typed;
        EXPECT_TRUE(bookOf(phone).editor()->editMode()) << c.typed;
        // Waits until the tip has expired. Three cases in a row expect the same text, so a tip
        // still on screen from one case would let the next pass without a refusal of its own.
        phone.advance(Tooltip::lifetimeMs + 500);
    }
    EXPECT_TRUE(bookOf(phone).ContactExists(QStringLiteral("Anna")));
    // The count covers the whole book, so neither a refused name nor a header for its letter may
    // have been added on the way.
    EXPECT_EQ(bookOf(phone).PhoneBook->items.size(), 6u);
}

TEST(ContactEdit, TheBigPictureButtonIsGreenOnlyWhileThereIsOne)
{
    PhoneDriver phone;
    openContacts(phone);
    ContactBook& book = bookOf(phone);
    // Looks the button up anew on each call, so that it reads the colour as it is now, even if the
    // panel's items have been rebuilt in between.
    auto ink = [&] {
        return part(part(panel(phone, 1), "addBigPictureBtn"), "ContactButtonGlyph")
            ->property("color")
            .value<QColor>();
    };
    // Read before the edit begins, for the byte comparison at the end: adding and deleting the
    // picture changes the contact in memory, while data.phone stays as it was.
    const QByteArray profile = picture_tests::readFile(phone.path(QStringLiteral("Default/data.phone")));
    editPanel(phone, 1);
    EXPECT_EQ(ink(), QColor(Qt::white));
    tapPart(phone, 1, "addBigPictureBtn");
    phone.gallery().cancel();
    phone.advance(50);
    EXPECT_EQ(ink(), QColor(Qt::white)) << "a dismissed gallery adds nothing";
    EXPECT_FALSE(phone.findText(QStringLiteral("Großes Profilbild hinzugefügt!")));

    tapPart(phone, 1, "addBigPictureBtn");
    phone.gallery().pick(photoFile(phone, QStringLiteral("big.jpg")));
    phone.advance(50);
    EXPECT_EQ(ink(), QColor(QStringLiteral("#2ecc71")));
    EXPECT_TRUE(book.find(QStringLiteral("Anna"))->bigPicture);
    // The same button does two things: without a full-screen picture it asks the gallery, with one
    // it deletes it at once. That is why no pick follows this tap.
    tapPart(phone, 1, "addBigPictureBtn");
    phone.advance(50);
    EXPECT_TRUE(phone.findText(QStringLiteral("Großes Profilbild gelöscht!")));
    EXPECT_EQ(ink(), QColor(Qt::white));
    EXPECT_FALSE(book.find(QStringLiteral("Anna"))->bigPicture);
    EXPECT_EQ(picture_tests::readFile(phone.path(QStringLiteral("Default/data.phone"))), profile)
        << "the profile learns of it at the next save";
}

// Bert's stored full-screen picture, deleted in an edit, is his again after a cancel, and goes
// with the save of an edit that deletes it.
TEST(ContactEdit, ABigPictureDeletedInACancelledEditStaysAndGoesWithASavedOne)
{
    PhoneDriver phone;
    openContacts(phone);
    auto green = [&] {
        return part(part(panel(phone, 3), "addBigPictureBtn"), "ContactButtonGlyph")
                   ->property("color")
                   .value<QColor>() == QColor(QStringLiteral("#2ecc71"));
    };
    const QString big = phone.path(QStringLiteral("Default/Bert_big"));
    editPanel(phone, 3);
    tapPart(phone, 3, "addBigPictureBtn");
    phone.gallery().pick(photoFile(phone, QStringLiteral("bert-big.jpg")));
    phone.advance(50);
    tapPart(phone, 3, "EditButton");
    phone.advance(300);
    // The remaining steps are about what happens to this file, so without it there is nothing to
    // test. A contact's full-screen picture is stored under its name followed by _big.
    ASSERT_TRUE(QFile::exists(big));

    editPanel(phone, 3);
    tapPart(phone, 3, "addBigPictureBtn");
    phone.advance(50);
    EXPECT_TRUE(phone.findText(QStringLiteral("Großes Profilbild gelöscht!")));
    EXPECT_FALSE(green());
    tapPart(phone, 3, "cancelEditButton");
    phone.advance(50);
    // The deletion showed at once, as white ink and a message, but it was only pending. The cancel
    // must bring back the flag, the green ink and a loadable sprite together.
    EXPECT_TRUE(bookOf(phone).find(QStringLiteral("Bert"))->bigPicture);
    EXPECT_TRUE(green());
    EXPECT_FALSE(phone.scene().pictures().GetBigImageSprite(QStringLiteral("Bert")).isNull());
    // R loads the profile again. A deletion that the cancel had undone merely on screen would come
    // to light here, as the flag, the file and the sprite are checked once more after the load.
    phone.tapKey(Qt::Key_R);
    phone.advance(300);
    EXPECT_TRUE(bookOf(phone).find(QStringLiteral("Bert"))->bigPicture);
    EXPECT_TRUE(QFile::exists(big));
    EXPECT_FALSE(phone.scene().pictures().GetBigImageSprite(QStringLiteral("Bert")).isNull());

    // Deleted, then an edit saved: the file goes with that save.
    editPanel(phone, 3);
    tapPart(phone, 3, "addBigPictureBtn");
    phone.advance(50);
    EXPECT_TRUE(QFile::exists(big)) << "only the save takes the file";
    tapPart(phone, 3, "EditButton");
    phone.advance(300);
    EXPECT_FALSE(QFile::exists(big));
    phone.restart();
    // After the restart both records must agree that there is none: the contact's own flag and the
    // list kept by Pictures. One without the other would point to a picture whose file is gone.
    EXPECT_FALSE(bookOf(phone).find(QStringLiteral("Bert"))->bigPicture);
    EXPECT_FALSE(phone.scene().pictures().BigProfilePictureList->contains(QStringLiteral("Bert")));
}

TEST(ContactEdit, DeletingThePictureEndsTheEditWithTheDefaultPicture)
{
    PhoneDriver phone;
    openContacts(phone);
    ContactBook& book = bookOf(phone);
    // The picture is handed straight to the store, without an edit, so that the edit below starts
    // with one to delete. A built-in picture is used because its name is also tracked in
    // usedGenericContactPictures().
    ASSERT_TRUE(
        phone.scene().pictures().AddProfilePicture(QStringLiteral("Anna"), QStringLiteral("generic-1"), 0));
    editPanel(phone, 1);
    tapPart(phone, 1, "deletePPButton");
    // No tap on EditButton comes before this: deleting the picture saves by itself, ends the edit
    // and builds the list anew, which is why lastPanel() is empty afterwards while the contacts
    // stay shown.
    phone.advance(300);
    EXPECT_FALSE(phone.scene().pictures().KeyExists(QStringLiteral("Anna")));
    EXPECT_TRUE(book.usedGenericContactPictures().isEmpty());
    EXPECT_FALSE(phone.scene().main().isWriting);
    EXPECT_FALSE(book.panels().lastPanel()) << "a new build: all panels closed";
    EXPECT_TRUE(book.shown());

    // A save that fails says so.
    ASSERT_TRUE(
        phone.scene().pictures().AddProfilePicture(QStringLiteral("Anna"), QStringLiteral("generic-1"), 0));
    editPanel(phone, 1);
    {
        // The limit holds for as long as this object lives, so the block encloses just the tap
        // whose save has to fail. The warning is announced before the tap, since the failing save
        // logs it during the tap.
        testing_support::FileSizeLimit full(16);
        phone.expectWarning(QStringLiteral("save"));
        tapPart(phone, 1, "deletePPButton");
    }
    phone.advance(50);
    EXPECT_TRUE(phone.findText(QStringLiteral("Speichern fehlgeschlagen!")));
}

TEST(ContactEdit, TheContactsTabOpensFromHomeAndLeavingItOrCallingEndsTheEdit)
{
    PhoneDriver phone;
    ContactBook& book = bookOf(phone);
    book.AddContact(QStringLiteral("Anna"), QStringLiteral("0171 3920011"), false);
    book.AddContact(QStringLiteral("Bert"), QStringLiteral("0171 3920012"), false);
    // The contacts were added to the book directly, so the list is taken down and built again to
    // give them rows before the tab is opened from the home screen.
    book.DestroyContactBook();
    book.CreateContactBook(QStringLiteral("silent"));
    phone.tap(phone.find(QStringLiteral("ABContacts")));
    phone.advance(300);
    EXPECT_TRUE(book.shown());
    EXPECT_EQ(phone.scene().navigation().actNavMenu(), QStringLiteral("PhoneContactBook"));

    // Another tab.
    editPanel(phone, 1);
    phone.tap(phone.find(QStringLiteral("button_LastCalls")));
    EXPECT_FALSE(book.editor()->editMode());
    EXPECT_FALSE(phone.scene().main().isWriting);

    // The call button of the edited panel calls the contact under its stored name.
    phone.tap(phone.find(QStringLiteral("button_Contacts")));
    phone.advance(300);
    editPanel(phone, 1);
    // The typed name is never saved, and the call ends the edit. So the call has to go out under
    // Anna, and Anja must not turn up in the book.
    typeInto(phone, 1, "NameTextInputField", QStringLiteral("Anja"));
    tapPart(phone, 1, "CallButton");
    phone.advance(50);
    EXPECT_FALSE(book.editor()->editMode());
    EXPECT_FALSE(phone.scene().main().isWriting);
    EXPECT_TRUE(phone.scene().main().phone_activeCall);
    EXPECT_TRUE(phone.findText(QStringLiteral("Anna")));
    EXPECT_FALSE(book.ContactExists(QStringLiteral("Anja")));
}

TEST(ContactEdit, TheLogNamesThePictureThatAnEditGivesBackOrReplaces)
{
    PhoneDriver phone;
    openContacts(phone);
    Pictures& pictures = phone.scene().pictures();
    editPanel(phone, 1);
    tapPart(phone, 1, "ImageMask");
    phone.gallery().pick(photoFile(phone, QStringLiteral("anna.jpg"), 6));
    tapPart(phone, 1, "EditButton");
    phone.advance(300);
    // Taken before the later edits, because the save of z.jpg replaces this path and the log is
    // then expected to name the old one.
    const QString stored = pictures.GetPicturePath(QStringLiteral("Anna")).value_or(QString());
    const ShownPicture own =
        pictures.LoadContactBookPreviewPicture(*bookOf(phone).find(QStringLiteral("Anna")));
    // The photo was made with 6, which gives a turn of -90. The photos picked later have no such
    // argument, so the value in the log line tells Anna's own picture from theirs.
    ASSERT_EQ(own.turn, -90);

    // Two picks and a cancel: the panel shows Anna's own picture again, not the first pick.
    QStringList logged = loggedDuring(phone, [&] {
        editPanel(phone, 1);
        for (const char* file : {"x.jpg", "y.jpg"}) {
            tapPart(phone, 1, "ImageMask");
            phone.gallery().pick(photoFile(phone, QString::fromLatin1(file)));
        }
        tapPart(phone, 1, "cancelEditButton");
        phone.advance(50);
    });
    // filter() collects every line holding the text, and the comparison is with a list of one. So
    // the reset must be logged exactly once, not once per pick.
    EXPECT_EQ(
        logged.filter(QStringLiteral("Reset Preview picture")),
        QStringList{QStringLiteral("Reset Preview picture for ContactImage:\n Previous Orientation:-90\n "
                                   "Previous Sprite: ") +
                    own.source.toString()});

    // A new picture saved over the stored one.
    logged = loggedDuring(phone, [&] {
        editPanel(phone, 1);
        tapPart(phone, 1, "ImageMask");
        phone.gallery().pick(photoFile(phone, QStringLiteral("z.jpg")));
        tapPart(phone, 1, "EditButton");
        phone.advance(300);
    });
    // contains() on a string list compares whole entries, so each message has to match to its last
    // character, path included.
    EXPECT_TRUE(logged.contains(QStringLiteral("Delete Old Picture for Anna with old path: ") + stored));
    EXPECT_TRUE(logged.contains(QStringLiteral("Deleted Picture in File: ") + stored));
}

TEST(ContactEdit, OnlyTheCallScreenLogsABuiltInPictureUnderTheNameAsItStands)
{
    PhoneDriver phone;
    ContactBook& book = bookOf(phone);
    // %1 is the place marker of QString::arg. If the name were put into a message and a further
    // arg() call followed, the number would replace the marker in the name. The expected line
    // keeps "Anna %1" and has the 3 of generic-3 at its end.
    const QString name = QStringLiteral("Anna %1");
    book.AddContact(name, QStringLiteral("0171 3920011"), false);
    ASSERT_TRUE(phone.scene().pictures().AddProfilePicture(name, QStringLiteral("generic-3"), 0));
    book.DestroyContactBook();
    book.CreateContactBook(QStringLiteral("silent"));
    // Covers both moments at which the book draws the contact: the list as it opens and the panel
    // as it unfolds. The call follows in a separate recording, so that its line cannot be mixed up
    // with theirs.
    const QStringList drawn = loggedDuring(phone, [&] {
        phone.tap(phone.find(QStringLiteral("ABContacts")));
        phone.advance(300);
        tapPart(phone, 1, "MenuButton");
        phone.advance(300);
    });
    EXPECT_TRUE(drawn.filter(QStringLiteral("Found ContactPicture")).isEmpty())
        << "the book's rows log nothing";

    const QStringList called = loggedDuring(phone, [&] {
        tapPart(phone, 1, "CallButton");
        phone.advance(50);
    });
    EXPECT_EQ(called.filter(QStringLiteral("Found ContactPicture")),
              QStringList{QStringLiteral("Found ContactPicture for Anna %1! Generic Nr.: 3")});
}

// A renamed contact and the deleted last name of a letter show in order after every load, and
// the file holds the book in that order: one header for each letter in use, none other.
TEST(ContactEdit, EveryLoadShowsTheBookInOrderWithTheHeadersInUse)
{
    PhoneDriver phone;
    // Comes before the loads because one of them taps the ABClock icon on the home screen.
    phone.scene().main().ABClockToggle = true;
    phone.scene().homeScreen().UpdateInboxNotes();
    ContactBook& book = bookOf(phone);
    for (const char* name : {"Anna", "Bert", "Cem"})
        book.AddContact(QString::fromLatin1(name), QStringLiteral("0171 3920011"), false);
    book.DestroyContactBook();
    book.CreateContactBook(QStringLiteral("silent"));
    phone.tap(phone.find(QStringLiteral("ABContacts")));
    phone.advance(300);
    // The rows are A, Anna, B, Bert, C, Cem, counted from 0, so row 5 is Cem. Renamed to Aaron Ahl
    // he moves to the front of A and leaves C empty; deleting Bert then empties B. What remains is
    // A, Aaron Ahl, Anna.
    editPanel(phone, 5);
    typeInto(phone, 5, "NameTextInputField", QStringLiteral("Aaron Ahl"));
    tapPart(phone, 5, "EditButton");
    phone.advance(300);
    // Bert's row is asked for again, since the rename may have shifted the rows above him.
    const int bert = bookOf(phone).rows()->rowOf(bookOf(phone).find(QStringLiteral("Bert")).get());
    editPanel(phone, bert);
    tapPart(phone, bert, "deleteContactButton");
    phone.advance(300);

    const std::string ordered = "A / Aaron Ahl / Anna";
    // Reads every row of the model, headers included, so a header left without contacts or a
    // missing one changes the string as much as a wrong order does.
    auto shown = [&] {
        QStringList names;
        const ContactListModel& rows = *bookOf(phone).rows();
        for (int row = 0; row < rows.rowCount(); ++row)
            names << rows.data(rows.index(row), ContactListModel::NameRole).toString();
        return names.join(QStringLiteral(" / ")).toStdString();
    };
    // Reads data.phone with a handler of its own, independent of what the running phone holds in
    // memory. This way an order that is right only on screen is noticed.
    auto stored = [&] {
        QStringList names;
        FileDataHandler reader(phone.dataDir(), QStringLiteral("data.phone"), false, QString(), {});
        const GameDataPtr file = reader.Load(QStringLiteral("Default"));
        for (const ContactPtr& c : file->contacts.PhoneBook->items)
            names << c->name;
        return names.join(QStringLiteral(" / ")).toStdString();
    };
    EXPECT_EQ(shown(), ordered);
    EXPECT_EQ(stored(), ordered);

    // The loads run one after the other on the same phone, so each starts from what the previous
    // one left behind. The name beside each goes into the failure message.
    const std::pair<const char*, std::function<void()>> loads[] = {
        {"R", [&] { phone.tapKey(Qt::Key_R); }},
        {"the clock icon",
         [&] {
             phone.tapKey(Qt::Key_Q);
             phone.tap(phone.find(QStringLiteral("ABClock")));
         }},
        {"the menu",
         [&] {
             phone.tap(phone.find(QStringLiteral("ABSettings")));
             phone.advance(300);
             phone.scene().mainMenu().SaveAndExit(QStringLiteral("Profil gespeichert!"));
         }},
        {"a new start, as after a new frame rate", [&] { phone.restart(); }},
        {"a profile switch", [&] { phone.scene().main().LoadProfileSettings(QStringLiteral("Default")); }},
    };
    for (const auto& [load, run] : loads) {
        SCOPED_TRACE(load);
        run();
        phone.advance(300);
        EXPECT_EQ(shown(), ordered);
        EXPECT_EQ(stored(), ordered);
    }
}

namespace {
// Anna with a picture, as a file or a built-in one, and a full-screen picture, all stored.
void giveAnnaPictures(PhoneDriver& phone, const QString& picture)
{
    // Needs a book that already holds Anna, so openContacts has to run first. The ASSERT macros
    // leave only this helper: after a failed step the calling test carries on, with the failure
    // recorded.
    ContactBook& book = bookOf(phone);
    Pictures& pictures = phone.scene().pictures();
    ASSERT_TRUE(pictures.AddProfilePicture(QStringLiteral("Anna"), picture, 3));
    ASSERT_TRUE(pictures.AddBigImageToContact(*book.find(QStringLiteral("Anna")),
                                              photoFile(phone, QStringLiteral("anna-big.jpg")),
                                              QStringLiteral("LEFT")));
    // Saved here so that a snapshot taken afterwards contains the pictures as well as a profile
    // that knows them. The list is then rebuilt to show the new picture.
    ASSERT_TRUE(phone.scene().store().SaveProfile());
    book.DestroyContactBook();
    book.CreateContactBook(QString());
    phone.advance(300);
}

// What is stored of the profile and its pictures: every file of its folder with its bytes.
QMap<QString, QByteArray> storedFiles(PhoneDriver& phone)
{
    // Keyed by file name and compared by value, so two snapshots are equal only if no file was
    // added, removed or altered.
    QMap<QString, QByteArray> files;
    const QDir folder(phone.path(QStringLiteral("Default")));
    for (const QString& name : folder.entryList(QDir::Files))
        files[name] = picture_tests::readFile(folder.filePath(name));
    return files;
}
} // namespace

TEST(ContactEdit, APictureThatCannotBeStoredLeavesTheContactAsItWas)
{
    enum Fault { PickGone, DiskFull };
    // The cases cover different copies: a new picture whose source is gone, with and without a
    // rename, and then the copies that a rename makes, where a contact with a built-in picture has
    // just the full-screen one to copy.
    const struct {
        const char* newName;
        Fault fault;
        bool builtInPicture; // so that only the full-screen picture's copy fails
    } cases[] = {{"Anna Berg", PickGone, false},
                 {"Anna", PickGone, false},
                 {"Anna Berg", DiskFull, false},
                 {"Anna Berg", DiskFull, true}};
    for (const auto& c : cases) {
        const QString newName = QString::fromLatin1(c.newName);
        SCOPED_TRACE(newName.toStdString() + (c.fault == PickGone ? " pick gone" : " disk full"));
        PhoneDriver phone;
        openContacts(phone);
        giveAnnaPictures(phone, c.builtInPicture ? QStringLiteral("generic-2")
                                                 : photoFile(phone, QStringLiteral("anna.jpg")));
        ContactBook& book = bookOf(phone);
        Pictures& pictures = phone.scene().pictures();
        // The state before the edit, on disk and in memory. The failed save has to leave all of it
        // equal, so these must be taken before the first text is typed.
        const QMap<QString, QByteArray> before = storedFiles(phone);
        const QString picture = *pictures.GetPicturePath(QStringLiteral("Anna"));
        const QStringList used = book.usedGenericContactPictures();

        editPanel(phone, 1);
        typeInto(phone, 1, "NameTextInputField", newName);
        typeInto(phone, 1, "NumberTextInputField", QStringLiteral("0176 1"));
        if (c.fault == PickGone) {
            tapPart(phone, 1, "ImageMask");
            const QString picked = photoFile(phone, QStringLiteral("new.jpg"));
            phone.gallery().pick(picked);
            // The photo vanishes between the pick and the save. The pick itself succeeds, and the
            // failure comes only when EditButton has the file copied.
            QFile::remove(picked);
            tapPart(phone, 1, "EditButton");
        } else {
            // With 16 bytes allowed no picture can be copied. The limit ends with this block,
            // before the checks read the files.
            testing_support::FileSizeLimit full(16);
            tapPart(phone, 1, "EditButton");
        }
        phone.advance(50);

        EXPECT_TRUE(phone.findText(Pictures::notSavedText));
        EXPECT_FALSE(phone.findText(QStringLiteral("Kontakt gespeichert!")));
        EXPECT_TRUE(book.editor()->editMode()) << "what was typed stays in the open edit";
        // Whole maps are compared, so half-written copies under the new name would fail this too,
        // not just damage to Anna's own files.
        EXPECT_EQ(storedFiles(phone), before);
        const ContactPtr anna = book.find(QStringLiteral("Anna"));
        ASSERT_TRUE(anna);
        EXPECT_EQ(anna->number, QLatin1String("0171 3920011"));
        EXPECT_TRUE(anna->bigPicture);
        EXPECT_EQ(pictures.GetPicturePath(QStringLiteral("Anna")), picture);
        EXPECT_TRUE(pictures.BigProfilePictureList->contains(QStringLiteral("Anna")));
        EXPECT_EQ(book.usedGenericContactPictures(), used);
        // In the case without a rename the new name is Anna's own, whose entries must exist, as
        // checked just above. Looking for leftovers makes sense only under a different name.
        if (newName != QLatin1String("Anna")) {
            EXPECT_FALSE(pictures.KeyExists(newName));
            EXPECT_FALSE(pictures.BigProfilePictureList->contains(newName));
        }
        tapPart(phone, 1, "cancelEditButton");
        phone.advance(50);
        EXPECT_TRUE(phone.findText(QStringLiteral("Anna")));
    }
}

TEST(ContactEdit, AnEditWhoseSaveFailsIsReportedAndTheStoredPicturesStay)
{
    PhoneDriver phone;
    openContacts(phone);
    giveAnnaPictures(phone, photoFile(phone, QStringLiteral("anna.jpg")));
    const QMap<QString, QByteArray> before = storedFiles(phone);

    editPanel(phone, 1);
    typeInto(phone, 1, "NameTextInputField", QStringLiteral("Anna Berg"));
    {
        // Room for the pictures, none for the profile.
        testing_support::FileSizeLimit full(before.value(QStringLiteral("Anna")).size() + 16);
        phone.expectWarning(QStringLiteral("save"));
        tapPart(phone, 1, "EditButton");
    }
    phone.advance(50);
    EXPECT_TRUE(phone.findText(QStringLiteral("Speichern fehlgeschlagen!")));
    EXPECT_FALSE(phone.findText(QStringLiteral("Kontakt gespeichert!")));
    // The two failures have their own texts. A picture that cannot be stored refuses the edit,
    // while here the edit was applied and just the writing of the profile failed, so the new name
    // stands in the book.
    EXPECT_FALSE(phone.findText(Pictures::notSavedText));
    EXPECT_TRUE(bookOf(phone).ContactExists(QStringLiteral("Anna Berg"))) << "the edit is kept in memory";
    const QMap<QString, QByteArray> after = storedFiles(phone);
    // Goes through the earlier files only, so copies under the new name may remain. What counts is
    // that the old profile and the pictures it refers to are unchanged, byte for byte.
    for (auto it = before.begin(); it != before.end(); ++it)
        EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();

    // The stored profile comes back whole.
    phone.restart();
    // The stored profile still says Anna, so the restart looks for pictures under the old name.
    // Had the rename removed those before the profile was written, both loads would come back
    // empty.
    const ContactPtr anna = bookOf(phone).find(QStringLiteral("Anna"));
    ASSERT_TRUE(anna);
    EXPECT_TRUE(anna->bigPicture);
    EXPECT_FALSE(phone.scene().pictures().LoadContactPicture(QStringLiteral("Anna")).isNull());
    EXPECT_FALSE(phone.scene().pictures().GetBigImageSprite(QStringLiteral("Anna")).isNull());
}

TEST(ContactEdit, TheTextsAreStoredAsTyped)
{
    PhoneDriver phone;
    // This name differs from the Anna that openContacts provides by its trailing space alone. If
    // names were trimmed anywhere, the two would fall together and the lookups below would find
    // the wrong one.
    bookOf(phone).AddContact(QStringLiteral("Anna "), QStringLiteral("0171 1"), false);
    openContacts(phone);
    ContactBook& book = bookOf(phone);
    const int row = book.rows()->rowOf(book.find(QStringLiteral("Anna ")).get());
    ASSERT_GT(row, 0);
    editPanel(phone, row);
    typeInto(phone, row, "NumberTextInputField", QStringLiteral("0176 2 "));
    tapPart(phone, row, "EditButton");
    phone.advance(50);
    EXPECT_TRUE(phone.findText(QStringLiteral("Kontakt gespeichert!")));
    EXPECT_EQ(book.find(QStringLiteral("Anna "))->number, QLatin1String("0176 2 "));
    // The other Anna keeps her number, which shows that the save found its contact by the exact
    // name, space included.
    EXPECT_EQ(book.find(QStringLiteral("Anna"))->number, QLatin1String("0171 3920011"));
}
