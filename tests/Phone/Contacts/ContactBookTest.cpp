// The contact book's data: headers and their order, favourites, random contacts, replacing and
// deleting contacts, and the incoming caller's record.

#include "tests/Phone/Contacts/ContactsFixture.h"

#include <QFile>
#include <QSet>

using namespace contact_tests;

TEST_F(ContactsTest, HeadersStandBeforeTheNamesOfTheirLetter)
{
    // The names go in out of order on purpose of the test, as each AddContact has to put its
    // contact, and a header if one is missing, in the right place.
    EXPECT_TRUE(book.AddContact(QStringLiteral("Bert"), QStringLiteral("1"), false));
    EXPECT_TRUE(book.AddContact(QStringLiteral("Anna"), QStringLiteral("2"), false));
    EXPECT_TRUE(book.AddContact(QStringLiteral("anton"), QStringLiteral("3"), false));
    EXPECT_TRUE(book.AddContact(QStringLiteral("3er Gruppe"), QStringLiteral("4"), false));
    // Stored in order, without a header for small letters or digits.
    EXPECT_EQ(bookNames(), (QStringList{"3er Gruppe", "A", "Anna", "anton", "B", "Bert"}));
    EXPECT_EQ(namesOf(*stored()->contacts.PhoneBook), bookNames());
    EXPECT_EQ(book.find(QStringLiteral("Bert"))->index, -1) << "the first contact of an empty book";
    // The index is not the position: B stands fifth in the book, at position 4, but carries index
    // 6. Use rowOf or the list order to place a contact.
    EXPECT_EQ(book.find(QStringLiteral("B"))->index, 6);
    // Headers are entries of the book like contacts, so a letter in use counts as an existing
    // contact.
    EXPECT_TRUE(book.ContactExists(QStringLiteral("A")));
    EXPECT_FALSE(book.ContactExists(QStringLiteral("C")));
    EXPECT_FALSE(book.ContactExists(QStringLiteral("anna"))) << "names compare exactly";

    book.CreateContactBook(QStringLiteral("silent"));
    EXPECT_EQ(bookNames(), (QStringList{"3er Gruppe", "A", "Anna", "anton", "B", "Bert"}));
    EXPECT_FALSE(book.shown());
    ASSERT_EQ(book.rows()->rowCount(), 6);
    // The row number in the object name counts headers as well: Anna is the first name under A but
    // sits in row 2. A header is named by its letter instead.
    EXPECT_EQ(book.rows()->data(book.rows()->index(2), ContactListModel::ObjectNameRole), "Contact_2");
    EXPECT_EQ(book.rows()->data(book.rows()->index(4), ContactListModel::ObjectNameRole), "Letter_B");

    // A device without a language sorts by German rules, not by character codes.
    EXPECT_TRUE(book.AddContact(QStringLiteral("Zoe"), QString(), false));
    // By character codes, ä (U+00E4) would come after Z. German rules put it with a, so ärger has
    // to land between anton and Zoe.
    EXPECT_TRUE(book.AddContact(QStringLiteral("ärger"), QString(), false));
    book.CreateContactBook(QString());
    EXPECT_TRUE(book.shown());
    EXPECT_LT(bookNames().indexOf("anton"), bookNames().indexOf("ärger"));
    EXPECT_LT(bookNames().indexOf("ärger"), bookNames().indexOf("Zoe"));
}

TEST_F(ContactsTest, ALetterIsNoContactsName)
{
    // A name of one letter could not be told from a header, so AddContact refuses it and leaves
    // the book untouched.
    EXPECT_FALSE(book.AddContact(QStringLiteral("Q"), QStringLiteral("1"), false));
    EXPECT_TRUE(book.PhoneBook->items.empty());
    book.MakeContactBook();
    EXPECT_TRUE(book.PhoneBook->items.empty()) << "an empty book stays empty";
    book.CreateContactBook(QString());
    EXPECT_EQ(book.rows()->rowCount(), 0);
    EXPECT_TRUE(book.shown()) << "shown even without rows";
}

TEST_F(ContactsTest, DeletingTheLastNameOfALetterDropsItsHeaderFromTheFileToo)
{
    book.AddContact(QStringLiteral("Anna"), QString(), false);
    book.AddContact(QStringLiteral("Bert"), QString(), false);
    // The book was A, Anna, B, Bert. With Bert gone no name needs B, and both the book and the
    // stored file must lose the header along with him.
    book.DeleteContactFromName(QStringLiteral("Bert"), false, true);
    EXPECT_EQ(bookNames(), (QStringList{"A", "Anna"}));
    EXPECT_EQ(namesOf(*stored()->contacts.PhoneBook), (QStringList{"A", "Anna"}));
    EXPECT_FALSE(book.shown());
}

// A file may hold its book in any order, with headers of letters that no name begins with.
TEST_F(ContactsTest, ALoadedBookIsInOrderWithTheHeadersOfItsNames)
{
    // The file is written through a handler of its own, going round the book, because AddContact
    // would have put the names in order already.
    const GameDataPtr file = GameData::make({});
    for (const char* name : {"Cem", "B", "anton", "Anna", "C"})
        file->contacts.PhoneBook->items.push_back(
            std::make_shared<Contact>(Contact{0, QString::fromLatin1(name), QString(), false}));
    ASSERT_TRUE(FileDataHandler(dir.path(), QStringLiteral("data.phone"), false, QStringLiteral("Vireto"), {})
                    .Save(*file, QStringLiteral("Default")));
    store.LoadProfile();
    // A was missing in the file and is added, B has no name and is dropped, and C is kept once,
    // ahead of Cem.
    const QStringList ordered{"A", "Anna", "anton", "C", "Cem"};
    EXPECT_EQ(bookNames(), ordered);
    // LoadProfile alone must bring the rows up to date; nothing here calls CreateContactBook.
    QStringList rows;
    for (int row = 0; row < book.rows()->rowCount(); ++row)
        rows << book.rows()->data(book.rows()->index(row), ContactListModel::NameRole).toString();
    EXPECT_EQ(rows, ordered);
}

TEST_F(ContactsTest, FavouritesAreNumberedInTheOrderOfMarking)
{
    for (const char* name : {"Anna", "Bert", "Cem", "Dana"})
        book.AddContact(QString::fromLatin1(name), QStringLiteral("0170"), false);
    book.CreateContactBook(QStringLiteral("silent"));
    auto contact = [&](const char* name) { return book.find(QString::fromLatin1(name)); };
    book.AddFavorite(contact("Cem"));
    book.AddFavorite(contact("Anna"));
    book.AddFavorite(contact("Bert"));
    // Place 0 holds an empty entry, so a favourite's place in the list is also its number: Cem 1,
    // Anna 2, Bert 3. A contact that isn't marked gives -1.
    EXPECT_EQ(favouriteNames(), (QStringList{"", "Cem", "Anna", "Bert"}));
    EXPECT_EQ(book.checkFavouriteIndex(*contact("Bert")), 3);
    EXPECT_EQ(book.checkFavouriteIndex(*contact("Dana")), -1);

    // AddFavorite is a toggle. Taking Anna out closes the gap, so Bert moves from 3 to 2 in the
    // list, in the file and in his row.
    book.AddFavorite(contact("Anna")); // unmarks
    EXPECT_EQ(book.checkFavouriteIndex(*contact("Bert")), 2);
    EXPECT_FALSE(book.CheckFavourites(QStringLiteral("Anna")));
    EXPECT_EQ(namesOf(*stored()->contacts.FavoriteList), (QStringList{"", "Cem", "Bert"}));
    // The row is looked up by the contact itself, since the headers in between keep it from
    // matching a favourite number or a count of names.
    const int bert = book.rows()->rowOf(contact("Bert").get());
    EXPECT_EQ(book.rows()->data(book.rows()->index(bert), ContactListModel::FavIndexRole), "2");
}

TEST_F(ContactsTest, RandomContactsAreNewNamesWithNumbersOfTheChosenTables)
{
    // Built the way the generator puts names together, so that the fill could draw this very name.
    // It must pass over it, which the count of 11 different names confirms: this one and ten new
    // ones.
    const QString added = names.surenameList[0] + QLatin1Char(' ') + names.lastnameList[0];
    book.AddContact(added, QString(), false);
    EXPECT_EQ(book.FillContactList(10, QStringLiteral("Handy"), false, false, false, false, false, true), 10);
    QSet<QString> seen;
    for (const ContactPtr& c : book.PhoneBook->items) {
        // One-letter entries are headers, not drawn contacts.
        if (c->name.size() == 1)
            continue;
        seen.insert(c->name);
        // The contact added by hand has no number, so there is nothing to look up in the table.
        if (c->number.isEmpty())
            continue;
        EXPECT_TRUE(names.NumberHandy.contains(c->number));
        EXPECT_NE(c->number, names.NumberHandy.last()) << "the last entry is never drawn";
    }
    EXPECT_EQ(seen.size(), 11);
    EXPECT_EQ(book.usedGenericContactPictures().size(), 10) << "a picture each, none twice";
    const QString generated =
        *std::find_if(seen.begin(), seen.end(), [&](const QString& n) { return n != added; });
    EXPECT_TRUE(pictures.GetPicturePath(generated)->startsWith(QLatin1String("generic-")));
    EXPECT_FALSE(pictures.ProfilepictureOrientationList->contains(generated))
        << "a built-in picture has no turn";

    // Numbers from the flagged cities only; without one, none.
    auto newNumbers = [&](int amount, bool koeln) {
        // FillContactList only returns how many it made, so the new contacts are found by
        // comparing names with those from before. Headers are left out, as a new letter may bring
        // one along.
        const QStringList before = bookNames();
        book.FillContactList(amount, QStringLiteral("Festnetz"), false, false, false, koeln, false, false);
        QStringList numbers;
        for (const ContactPtr& c : book.PhoneBook->items)
            if (c->name.size() > 1 && !before.contains(c->name))
                numbers << c->number;
        return numbers;
    };
    const QStringList koeln = newNumbers(4, true);
    EXPECT_EQ(koeln.size(), 4);
    for (const QString& number : koeln)
        EXPECT_TRUE(names.NumberListKöln.contains(number)) << number.toStdString();
    // Two contacts are still made when no city is flagged. They just come without a number.
    EXPECT_EQ(newNumbers(2, false), (QStringList{QString(), QString()}));
}

TEST_F(ContactsTest, APictureInUseIsNotDrawnAgain)
{
    // Gives every built-in picture to some name, which leaves none free. The names need no
    // contacts in the book, as use is judged by the stored pictures.
    for (int i = 0; i < ContactBook::genericContactPictures(); ++i)
        ASSERT_TRUE(pictures.AddProfilePicture(QStringLiteral("Vorher %1").arg(i),
                                               QStringLiteral("generic-%1").arg(i), 0));
    const QStringList used = book.usedGenericContactPictures();
    // Running out of pictures does not stop the fill or lower its count: all three contacts are
    // made, only without a picture.
    EXPECT_EQ(book.FillContactList(3, QStringLiteral("Handy"), false, false, false, false, false, true), 3);
    EXPECT_EQ(book.usedGenericContactPictures(), used);
    EXPECT_EQ(pictures.ProfilePicturePathList->size(), used.size()) << "the new contacts have none";
}

TEST_F(ContactsTest, AFillStopsWhenNamesOrPicturesRunOut)
{
    // One fill can use each name index once, across first names and surnames.
    const int made =
        book.FillContactList(500, QStringLiteral("Handy"), false, false, false, false, false, true);
    EXPECT_GT(made, 10);
    EXPECT_LE(made, int(names.lastnameList.size()));
    EXPECT_LE(book.usedGenericContactPictures().size(), ContactBook::genericContactPictures());
    EXPECT_EQ(
        QSet<QString>(book.usedGenericContactPictures().begin(), book.usedGenericContactPictures().end())
            .size(),
        book.usedGenericContactPictures().size());

    // An amount of 0 makes nothing. The log line checked next comes from the large fill and
    // carries its count.
    EXPECT_EQ(book.FillContactList(0, QStringLiteral("Handy"), false, false, false, false, false, false), 0);
    EXPECT_TRUE(logged.contains(QStringLiteral("No more free names: %1 contacts made").arg(made)));
}

TEST_F(ContactsTest, ARenameTakesThePicturesAndTheFavouriteAlong)
{
    book.AddContact(QStringLiteral("Anna"), QStringLiteral("0170 1"), false);
    book.AddContact(QStringLiteral("Bert"), QStringLiteral("0170 2"), false);
    book.CreateContactBook(QStringLiteral("silent"));
    ContactPtr anna = book.find(QStringLiteral("Anna"));
    // A turn of 3 is stored as RIGHT, which is what the renamed contact must still have further
    // down.
    ASSERT_TRUE(pictures.AddProfilePicture(QStringLiteral("Anna"), photo(QStringLiteral("a.jpg")), 3));
    ASSERT_TRUE(
        pictures.AddBigImageToContact(*anna, photo(QStringLiteral("big.jpg")), QStringLiteral("LEFT")));
    book.AddFavorite(anna);
    // Left by a Zora deleted before: the renamed contact's picture takes its place.
    ASSERT_TRUE(pictures.AddProfilePicture(QStringLiteral("Zora"), photo(QStringLiteral("old.jpg"), 6), 0));

    // Contact, profile picture, big picture and favourite are all tied to the name, so a rename
    // has to move each of them and leave nothing under Anna. The checks below take them one by
    // one, in memory and on disk.
    ASSERT_EQ(book.ReplaceContact(QStringLiteral("Anna"), QStringLiteral("Zora"), QStringLiteral("0170 9"),
                                  QString(), false, 0),
              ContactBook::Replaced::Stored);
    const ContactPtr zora = book.find(QStringLiteral("Zora"));
    ASSERT_TRUE(zora);
    EXPECT_FALSE(book.ContactExists(QStringLiteral("Anna")));
    // The headers follow the rename: A goes with its only name and Z is made.
    EXPECT_EQ(bookNames(), (QStringList{"B", "Bert", "Z", "Zora"}));
    EXPECT_EQ(namesOf(*stored()->contacts.PhoneBook), bookNames()) << "the file holds the renamed in order";
    EXPECT_EQ(pictures.ProfilepictureOrientationList->value(QStringLiteral("Zora")), QLatin1String("RIGHT"))
        << "the picture keeps its turn";
    // Comparing the bytes with a.jpg proves that Anna's picture came along and that the one left
    // under Zora is not used.
    EXPECT_EQ(picture_tests::readFile(*pictures.GetPicturePath(QStringLiteral("Zora"))),
              picture_tests::readFile(dir.filePath(QStringLiteral("gallery/a.jpg"))));
    EXPECT_FALSE(pictures.KeyExists(QStringLiteral("Anna")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Default/Anna"))));
    EXPECT_TRUE(zora->bigPicture);
    EXPECT_FALSE(pictures.GetBigImageSprite(QStringLiteral("Zora")).isNull());
    EXPECT_FALSE(pictures.BigProfilePictureList->contains(QStringLiteral("Anna")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Default/Anna_big"))));
    // The favourite has to be the same object as the entry in the book, not a copy. One that
    // stayed with the old record would still hold the old name and number.
    EXPECT_EQ(book.FavoriteList->items[1], zora) << "speed dial reaches the new name and number";

    const GameDataPtr file = stored();
    EXPECT_EQ(file->contacts.FavoriteList->items[1]->number, QLatin1String("0170 9"));
    EXPECT_TRUE(file->pictures.BigProfilePictureList->contains(QStringLiteral("Zora")));

    // An edit of the number alone keeps the place and the favourite too.
    ASSERT_EQ(book.ReplaceContact(QStringLiteral("Zora"), QStringLiteral("Zora"), QStringLiteral("0170 7"),
                                  QString(), false, 0),
              ContactBook::Replaced::Stored);
    EXPECT_EQ(book.FavoriteList->items[1]->number, QLatin1String("0170 7"));
    EXPECT_EQ(book.FavoriteList->items[1], book.find(QStringLiteral("Zora")));
    EXPECT_TRUE(book.shown()) << "the list is updated and shown";
}

TEST_F(ContactsTest, DeleteAllEmptiesTheBookAndItsPictures)
{
    book.AddContact(QStringLiteral("Anna"), QString(), false);
    book.AddContact(QStringLiteral("Bert"), QString(), false);
    ASSERT_TRUE(pictures.AddProfilePicture(QStringLiteral("Anna"), photo(QStringLiteral("a.jpg")), 0));
    ASSERT_TRUE(pictures.AddProfilePicture(QStringLiteral("Bert"), QStringLiteral("generic-2"), 0));
    book.AddFavorite(book.find(QStringLiteral("Anna")));
    // The log counts headers too: A, Anna, B and Bert make 4.
    book.DeleteAll();
    EXPECT_TRUE(logged.contains(QStringLiteral("Deleted 4 contacts!")));
    EXPECT_TRUE(book.PhoneBook->items.empty());
    EXPECT_TRUE(book.usedGenericContactPictures().isEmpty());
    EXPECT_EQ(pictures.ProfilePicturePathList->size(), 0);
    // DeleteAll clears the lists but leaves the copied picture on disk. SaveProfile is what
    // removes the file.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Default/Anna")))) << "until the save";
    ASSERT_TRUE(store.SaveProfile());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Default/Anna"))));
    // After the rebuild only the empty entry at place 0 is left of the favourites, so numbering
    // starts at 1 again.
    book.CreateContactBook(QStringLiteral("silent"));
    EXPECT_EQ(favouriteNames(), QStringList{QString()});
}

TEST_F(ContactsTest, TheIncomingCallersRecordIsMadeOnce)
{
    // The record is made from these two fields, so they have to be set before the check runs.
    main.incomingCallName = QStringLiteral("Mara");
    main.incomingCallNumber = QStringLiteral("0171 3920011");
    book.CheckForICMainContact();
    // Keeping this pointer holds the first record alive, so a second one could not sit at the same
    // address and pass as equal.
    const MainContactPtr first = main.ICMainContact;
    ASSERT_TRUE(first && first->chatHistory);
    EXPECT_EQ(first->name, QLatin1String("Mara"));
    EXPECT_EQ(first->chatHistory->ContactName, QLatin1String("Mara"));
    EXPECT_FALSE(first->chatHistory->history.empty());
    // The second check finds the record and keeps it. The log line is written only when one is
    // made, so it must appear once.
    book.CheckForICMainContact();
    EXPECT_EQ(main.ICMainContact, first);
    EXPECT_EQ(logged.count(QStringLiteral("ICMAINContact == null\n")), 1);
}
