// Adding, replacing and deleting every kind of picture, and what a failed write leaves.

#include "tests/Core/PicturesFixture.h"

#include "Scripts/Classes/Words.h"

#include <QFileInfo>

using namespace picture_tests;

// One contact picture goes through its whole life: add, refused second add, replace, delete and
// save. The list entry, the file and the picture shown are checked along the way, because they
// change at different moments.
TEST_F(PicturesTest, ContactPicturesAreAddedReplacedAndDeleted)
{
    const QString first = photo(QStringLiteral("a.jpg"));
    // The last argument is not the EXIF tag. Here 3 becomes "RIGHT", whereas a file with tag 3 is
    // "DOWN".
    ASSERT_TRUE(pictures.AddProfilePicture(QStringLiteral("Anna"), first, 3));
    const QString file = folder() + QStringLiteral("/Anna");
    EXPECT_EQ(pictures.GetPicturePath(QStringLiteral("Anna")), file);
    EXPECT_EQ(readFile(file), readFile(first)) << "the picked bytes, unchanged";
    EXPECT_EQ(pictures.ProfilepictureOrientationList->value(QStringLiteral("Anna")), QLatin1String("RIGHT"));
    ShownPicture shown = pictures.LoadContactPicture(QStringLiteral("Anna"));
    // Turns count anticlockwise, so the clockwise quarter turn for "RIGHT" is -90. The size stays
    // as the file stores it and is not swapped to 300x400.
    EXPECT_EQ(shown.turn, -90);
    EXPECT_EQ(shown.size, QSize(400, 300));

    // Adding does not overwrite. A name that has a picture needs ReplaceProfilePicture.
    EXPECT_FALSE(pictures.AddProfilePicture(QStringLiteral("Anna"), first, 0)) << "the name is taken";

    const QString second = photo(QStringLiteral("b.jpg"), QSize(200, 100));
    ASSERT_TRUE(pictures.ReplaceProfilePicture(QStringLiteral("Anna"), second, 0));
    EXPECT_EQ(readFile(file), readFile(second));
    const ShownPicture replaced = pictures.LoadContactPicture(QStringLiteral("Anna"));
    EXPECT_EQ(replaced.size, QSize(200, 100));
    EXPECT_EQ(replaced.turn, 0);
    // The file path is the same as before, and Qt Quick caches images by address, so without a new
    // address a view could go on showing the old picture.
    EXPECT_NE(replaced.source, shown.source) << "a changed picture has a new address";

    pictures.DeleteprofilePicture(QStringLiteral("Anna"));
    // Deleting drops the entry at once but leaves the file to the next successful save. Until then
    // the stored profile still names the file and can be loaded again with its picture.
    EXPECT_TRUE(QFile::exists(file)) << "the file goes with the save";
    ASSERT_TRUE(store.SaveProfile());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_FALSE(pictures.KeyExists(QStringLiteral("Anna")));
    EXPECT_TRUE(pictures.LoadContactPicture(QStringLiteral("Anna")).isNull());
    EXPECT_TRUE(QFile::exists(first)) << "the gallery's file stays";
}

TEST_F(PicturesTest, BuiltInPicturesAreOnlyGenericFollowedByAnIndex)
{
    // This is a reference into the record, so the checks below see the list as adding and deleting
    // change it.
    QStringList& used = store.gameData()->contacts.usedGenericContactPictures;
    ASSERT_TRUE(pictures.AddProfilePicture(QStringLiteral("Ben"), QStringLiteral("generic-3"), 0));
    EXPECT_EQ(used, QStringList{QStringLiteral("generic-3")});
    // A built-in picture is kept as a name. No file is written, and the folder holds just the data
    // file.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{QStringLiteral("data.phone")});
    const ShownPicture builtIn = pictures.LoadContactPicture(QStringLiteral("Ben"));
    // The index behind the dash goes into the address: "generic-3" becomes generic/3.
    EXPECT_EQ(builtIn.source.toString(), QLatin1String("image://pictures/generic/3"));
    EXPECT_EQ(builtIn.turn, 0);

    // A profile or a contact with the word in its name is an ordinary picture.
    const QString fan = photo(QStringLiteral("generic fan"));
    // What counts is the pick, not the contact's name. The picked path holds the word as well, but
    // it is not the word, a dash and an index, so the file is copied like any other.
    ASSERT_TRUE(pictures.AddProfilePicture(QStringLiteral("generic"), fan, 2));
    ASSERT_TRUE(pictures.AddProfilePicture(QStringLiteral("generic-x"), fan, 0));
    EXPECT_TRUE(pictures.LoadContactPicture(QStringLiteral("generic"))
                    .source.toString()
                    .contains(QLatin1String("/contacts/")));
    EXPECT_EQ(pictures.LoadContactPicture(QStringLiteral("generic")).turn, 90);
    // Still just Ben's entry: the two contacts with the word in their names have not claimed a
    // built-in picture.
    EXPECT_EQ(used.size(), 1);

    pictures.DeleteprofilePicture(QStringLiteral("Ben"));
    EXPECT_TRUE(used.isEmpty());
    // The prefix without an index names no built-in picture, so the add fails.
    EXPECT_FALSE(pictures.AddProfilePicture(QStringLiteral("Cleo"), QStringLiteral("generic-"), 0));
}

// The contact's bigPicture flag and the entry under its name have to agree, and both the add and
// the delete update the flag. The caller picture keeps its flag in main and its path in pictures.
TEST_F(PicturesTest, BigAndCallerPicturesAreAddedReplacedAndDeleted)
{
    Contact anna{0, QStringLiteral("Anna"), QStringLiteral("0171 3920001"), false};
    ASSERT_TRUE(pictures.AddBigImageToContact(anna, photo(QStringLiteral("a.jpg")), QStringLiteral("LEFT")));
    const QString big = folder() + QStringLiteral("/Anna_big");
    EXPECT_TRUE(anna.bigPicture);
    EXPECT_TRUE(QFile::exists(big));
    EXPECT_EQ(pictures.GetBigImageSprite(QStringLiteral("Anna")).turn, 90);
    const QString second = photo(QStringLiteral("b.jpg"), QSize(300, 400));
    // With the flag set and an entry present, the same call replaces the picture: same file, new
    // bytes, and the new size is shown at once.
    ASSERT_TRUE(pictures.AddBigImageToContact(anna, second, QStringLiteral("UP")));
    EXPECT_EQ(readFile(big), readFile(second));
    EXPECT_EQ(pictures.GetBigImageSprite(QStringLiteral("Anna")).size, QSize(300, 400));
    pictures.DeleteBigImage(anna);
    EXPECT_FALSE(anna.bigPicture);
    ASSERT_TRUE(store.SaveProfile());
    EXPECT_FALSE(QFile::exists(big));
    EXPECT_TRUE(pictures.GetBigImageSprite(QStringLiteral("Anna")).isNull());

    // A flag without its entry is put right, and the next pick adds the picture.
    anna.bigPicture = true;
    // The flag is set but the entry went with the delete. This call just clears the flag and
    // returns false, so a caller has to repeat it to get the picture added.
    EXPECT_FALSE(pictures.AddBigImageToContact(anna, second, QStringLiteral("UP")));
    EXPECT_FALSE(anna.bigPicture);
    EXPECT_TRUE(pictures.AddBigImageToContact(anna, second, QStringLiteral("UP")));

    ASSERT_TRUE(pictures.SetICProfilepicture(photo(QStringLiteral("c.jpg")), QStringLiteral("DOWN")));
    EXPECT_TRUE(main.icActiveprofilePicture);
    EXPECT_EQ(pictures.icProfilepicturePath, folder() + QStringLiteral("/icPicture"));
    EXPECT_EQ(pictures.LoadICProfilepicture().turn, 180);
    pictures.DeleteICprofilePicture();
    EXPECT_FALSE(main.icActiveprofilePicture);
    ASSERT_TRUE(store.SaveProfile());
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/icPicture")));
    // Without a picture the caller falls back to the default one, whereas a contact or big picture
    // comes back null. The "DOWN" of the deleted picture must not turn the default.
    const ShownPicture fallback = pictures.LoadICProfilepicture();
    EXPECT_EQ(fallback.source.toString(), QLatin1String("image://pictures/default"));
    EXPECT_EQ(fallback.turn, 0) << "the default picture stands as it is";
}

TEST_F(PicturesTest, ChatAndMessagePicturesAreAddedChangedAndDeleted)
{
    ChatHistoryPtr chat = addChat(QStringLiteral("Kino"));
    ASSERT_TRUE(
        pictures.ChangeChatProfilePicture(*chat, photo(QStringLiteral("a.jpg")), QStringLiteral("RIGHT")));
    EXPECT_EQ(chat->profilePicturePath, folder() + QStringLiteral("/chatContact_Kino"));
    EXPECT_EQ(pictures.LoadChatProfilePicture(*chat).turn, -90);
    // An edited picture takes two steps. The image is written first and its path returned, then
    // that path is put into the chat together with its word. The result is checked in between
    // because a failed write gives no path.
    const std::optional<QString> saved = pictures.SaveChatPictureToPath(uprightPicture(QSize(64, 64)), *chat);
    ASSERT_TRUE(saved);
    const ChatHistoryPtr edited =
        pictures.AddChatProfilePictureToHistory(*chat, *saved, QStringLiteral("UP"));
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->profilePicturePath, *saved);
    EXPECT_EQ(QImage(*saved).size(), QSize(64, 64));
    pictures.DeleteChatProfilePicture(*chat);
    EXPECT_TRUE(chat->profilePicturePath.isEmpty());
    ASSERT_TRUE(store.SaveProfile());
    EXPECT_FALSE(QFile::exists(*saved));
    EXPECT_EQ(pictures.LoadChatProfilePicture(*chat).source,
              QUrl(QStringLiteral("image://pictures/default")));

    const QString file = photo(QStringLiteral("m.jpg"));
    // The same file sent twice gets two names, so deleting one message's picture leaves the other
    // alone.
    const std::optional<QString> one = pictures.AddMsgPicture(file, QStringLiteral("Kino"), 0);
    const std::optional<QString> two = pictures.AddMsgPicture(file, QStringLiteral("Kino"), 1);
    ASSERT_TRUE(one && two);
    EXPECT_NE(*one, *two);
    EXPECT_TRUE(pictureNames::isGuid(*one));
    EXPECT_EQ(readFile(folder() + QLatin1Char('/') + *one), readFile(file));
    chat->history.push_back(
        {QString(), 0, words::in, words::picture, 0, *one, QStringLiteral("LEFT"), {}, {}});
    pictures.ReloadPicturesToArray();
    EXPECT_EQ(pictures.LoadChatMsgSpriteFromArray(*one, QStringLiteral("LEFT")).turn, 90);
    // The message has to go before the save, because a file that the history still names is kept.
    chat->history.clear();
    pictures.DeleteMsgPicture(*one);
    // A second delete of the same name must do no harm; the file still goes with the one save that
    // follows.
    pictures.DeleteMsgPicture(*one);
    ASSERT_TRUE(store.SaveProfile());
    EXPECT_FALSE(QFile::exists(folder() + QLatin1Char('/') + *one));
    // A comma separates the names of a bundle, so this is not the name of a single picture and the
    // result is null.
    EXPECT_TRUE(pictures.LoadChatMsgSpriteFromArray(QStringLiteral("a,b"), QString()).isNull());
}

// A bundle keeps its names and its orientation words in two comma-separated lists, matched by
// position. Whatever shortens one list must not shift the words to other pictures.
TEST_F(PicturesTest, BundlesKeepEachWordAtItsPicture)
{
    ChatHistoryPtr chat = addChat(QStringLiteral("Set"));
    ChatMessage message{QString(), 0, words::out, words::pictureBundle, 0, {}, {}, {}, {}};
    ASSERT_TRUE(
        pictures.AddPictureToBundle(*chat, 0, message, photo(QStringLiteral("a.jpg")), QStringLiteral("UP")));
    // The first picture stands without a comma, since a leading one would count as an empty name
    // when the list is split.
    EXPECT_FALSE(message.msgPicture.contains(QLatin1Char(',')));
    EXPECT_EQ(message.msgPictureOrientation, QLatin1String("UP"));
    // A list that lost its words: the missing ones are "UP", and the new word stands at the end.
    message.msgPictureOrientation.clear();
    ASSERT_TRUE(pictures.AddPictureToBundle(*chat, 0, message, photo(QStringLiteral("b.jpg")),
                                            QStringLiteral("LEFT")));
    // One picture had no word, so the list is filled to "UP" before "LEFT" is appended. Without
    // the filling, "LEFT" would stand first and turn a.jpg instead of b.jpg.
    EXPECT_EQ(message.msgPictureOrientation, QLatin1String("UP,LEFT"));
    // An empty pick fails and leaves the lists alone, which is why the split below finds three
    // names after four calls.
    EXPECT_FALSE(pictures.AddPictureToBundle(*chat, 0, message, QString(), QStringLiteral("UP")));
    ASSERT_TRUE(pictures.AddPictureToBundle(*chat, 0, message, photo(QStringLiteral("c.jpg")),
                                            QStringLiteral("DOWN")));
    const QStringList parts = message.msgPicture.split(QLatin1Char(','));
    ASSERT_EQ(parts.size(), 3);

    // The loader completes a short list the same way, so every picture keeps its own word.
    message.msgPictureOrientation = QStringLiteral("LEFT");
    chat->history.push_back(message);
    pictures.ReloadPicturesToArray();
    // One word for three pictures is filled with two "UP". The history holds a copy of the
    // message, so the completed list is read there and not from the local variable.
    EXPECT_EQ(chat->history.back().msgPictureOrientation, QLatin1String("LEFT,UP,UP"));
    const auto bundle = pictures.GetChatMsgSpriteBundleFromArray(3, message.msgPicture);
    ASSERT_TRUE(bundle);
    EXPECT_EQ((*bundle)[0].turn, 90);
    EXPECT_EQ((*bundle)[2].turn, 0);
    // With the middle file gone, the reload finds two of the three pictures. Asking for three then
    // gives nothing, while asking for two gives the pictures that are left.
    QFile::remove(folder() + QLatin1Char('/') + parts[1]);
    pictures.ReloadPicturesToArray();
    EXPECT_FALSE(pictures.GetChatMsgSpriteBundleFromArray(3, message.msgPicture));
    EXPECT_EQ(pictures.GetChatMsgSpriteBundleFromArray(2, message.msgPicture)->size(), 2);
    EXPECT_FALSE(pictures.GetBundle(QString()));
    // GetBundle is stricter than the call above and returns nothing at all when one file is
    // missing.
    EXPECT_FALSE(pictures.GetBundle(message.msgPicture)) << "a missing part ends the read";
}

// Every kind of picture first gets a small file that succeeds, then a large one that fails. Files,
// words, flags and addresses must afterwards be those of the small one, so a write has to succeed
// before the record changes.
TEST_F(PicturesTest, AFailedWriteKeepsTheOldPictureAndReportsIt)
{
    const QString small = photo(QStringLiteral("small.jpg"), QSize(40, 30));
    ChatHistoryPtr chat = addChat(QStringLiteral("Kino"));
    Contact anna{0, QStringLiteral("Anna"), QString(), false};
    ASSERT_TRUE(pictures.AddProfilePicture(QStringLiteral("Anna"), small, 0));
    ASSERT_TRUE(pictures.AddBigImageToContact(anna, small, QStringLiteral("UP")));
    ASSERT_TRUE(pictures.SetICProfilepicture(small, QStringLiteral("UP")));
    ASSERT_TRUE(pictures.ChangeChatProfilePicture(*chat, small, QStringLiteral("UP")));
    const QString large = photo(QStringLiteral("large.jpg"), QSize(1600, 1200));
    const QStringList before = QDir(folder()).entryList(QDir::Files);
    const QString shownBefore = pictures.LoadContactPicture(QStringLiteral("Anna")).source.toString();
    ChatMessage bundle{QString(), 0, words::out, words::pictureBundle, 0, {}, {}, {}, {}};
    {
        // The limit lies between the two files: twice the size of the small one, which the large
        // one exceeds. The block ends it, so the checks below run without a limit.
        FileSizeLimit full(QFileInfo(small).size() * 2);
        EXPECT_FALSE(pictures.ReplaceProfilePicture(QStringLiteral("Anna"), large, 1));
        EXPECT_FALSE(pictures.AddBigImageToContact(anna, large, QStringLiteral("LEFT")));
        EXPECT_FALSE(pictures.SetICProfilepicture(large, QStringLiteral("LEFT")));
        EXPECT_FALSE(pictures.ChangeChatProfilePicture(*chat, large, QStringLiteral("LEFT")));
        EXPECT_FALSE(pictures.AddMsgPicture(large, QStringLiteral("Kino"), 0));
        EXPECT_FALSE(pictures.AddPictureToBundle(*chat, 0, bundle, large, QStringLiteral("UP")));
        // This picture is encoded from an image in memory and not copied from a file, and it has
        // to fail just as cleanly.
        EXPECT_FALSE(
            pictures.LoadProfilePictureFromSprite(QStringLiteral("Ben"), uprightPicture({900, 900}), 0));
    }
    // Here the source is missing and no limit applies. A failed first add must leave neither a
    // path nor an orientation word behind.
    EXPECT_FALSE(
        pictures.AddProfilePicture(QStringLiteral("Cleo"), dir.filePath(QStringLiteral("none.jpg")), 0));
    EXPECT_FALSE(pictures.KeyExists(QStringLiteral("Cleo")));
    EXPECT_FALSE(pictures.ProfilepictureOrientationList->contains(QStringLiteral("Cleo")));
    // The same list of names means that no half-written file and no file for Ben is left over.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), before);
    // The listing above compares names alone, so a damaged old picture would show up here, in the
    // bytes.
    for (const QString& name : {QStringLiteral("Anna"), QStringLiteral("Anna_big"),
                                QStringLiteral("icPicture"), QStringLiteral("chatContact_Kino")})
        EXPECT_EQ(readFile(folder() + QLatin1Char('/') + name), readFile(small)) << name.toStdString();
    EXPECT_TRUE(anna.bigPicture);
    // Each failed call asked for another word than "UP", so a word stored ahead of the write would
    // be seen.
    EXPECT_EQ(pictures.ProfilepictureOrientationList->value(QStringLiteral("Anna")), QLatin1String("UP"));
    EXPECT_EQ(pictures.BigProfilePicturesOrientationList->value(QStringLiteral("Anna")), QLatin1String("UP"));
    EXPECT_EQ(pictures.icOrientation, QLatin1String("UP"));
    EXPECT_EQ(chat->ppOrientation, QLatin1String("UP"));
    EXPECT_TRUE(bundle.msgPicture.isEmpty());
    // The address must stay too, as a new one would announce a changed picture.
    EXPECT_EQ(pictures.LoadContactPicture(QStringLiteral("Anna")).source.toString(), shownBefore);
    // Seven calls fail under the limit and each has to be reported. The missing file may add a
    // further line.
    EXPECT_TRUE(logged.filter(QStringLiteral("Error: ")).size() >= 7);
}

TEST_F(PicturesTest, APickedPictureIsPreviewedUntilTheEditEnds)
{
    // A reset with no preview open is allowed and just logs a line.
    pictures.ResetPickedPreviewPicture();
    EXPECT_TRUE(logged.contains(QStringLiteral("Previous Obj = null")));
    // The preview belongs to the element named here. The second pick for the same row takes the
    // place of the first, and another row sees nothing.
    pictures.LoadPickedPreviewPicture(photo(QStringLiteral("a.jpg")), QStringLiteral("row-Anna"), 2, {});
    pictures.LoadPickedPreviewPicture(photo(QStringLiteral("b.jpg"), QSize(120, 160)),
                                      QStringLiteral("row-Anna"), 3, {});
    const ShownPicture preview = pictures.previewFor(QStringLiteral("row-Anna"));
    EXPECT_EQ(preview.size, QSize(120, 160));
    EXPECT_EQ(preview.turn, -90);
    EXPECT_TRUE(pictures.previewFor(QStringLiteral("row-Ben")).isNull());
    // A reload brings back the pictures of the record. The preview is not part of it yet and has
    // to survive.
    pictures.ReloadPicturesToArray();
    EXPECT_FALSE(pictures.previewFor(QStringLiteral("row-Anna")).isNull()) << "an edit outlasts a reload";
    // A cancelled edit shows the element's own picture again, whatever was previewed on the way.
    pictures.ResetPickedPreviewPicture();
    EXPECT_TRUE(pictures.previewFor(QStringLiteral("row-Anna")).isNull());
    // The picture must leave the cache as well, not just the link to the row.
    EXPECT_FALSE(pictures.cache().contains(PictureCache::Group::Preview, QStringLiteral("row-Anna")));
}

// A deleted picture's file goes only with a save of its own profile that names it nowhere: a
// failed save, a reload or a save of another profile keeps it, and so does a profile that
// names the file again.
TEST_F(PicturesTest, ADeletedFileGoesOnlyWithASaveOfItsProfileThatNamesItNowhere)
{
    // The four contacts stand for four cases: Anna for a failed save, Ben for a name used again,
    // Cleo for a reload and Dora for a change of profile.
    const QString photoFile = photo(QStringLiteral("a.jpg"));
    for (const char* name : {"Anna", "Ben", "Cleo", "Dora"})
        ASSERT_TRUE(pictures.AddProfilePicture(QString::fromLatin1(name), photoFile, 0));
    ChatHistoryPtr chat = addChat(QStringLiteral("Kino"));
    // One message picture is named by two messages, so removing one of them must not cost the
    // other its file.
    const QString shared = *pictures.AddMsgPicture(photoFile, QStringLiteral("Kino"), 0);
    for (int i = 0; i < 2; ++i)
        chat->history.push_back({QString(), 0, words::in, words::picture, 0, shared, words::up, {}, {}});
    ASSERT_TRUE(store.SaveProfile());
    auto file = [this](const QString& name) { return folder() + QLatin1Char('/') + name; };

    // A save that fails carries nothing out; the next good one does.
    pictures.DeleteprofilePicture(QStringLiteral("Anna"));
    {
        // Sixteen bytes are too few for the profile, so the save fails and the stored profile on
        // disk still names Anna's picture.
        FileSizeLimit full(16);
        guard.expect(QStringLiteral("Error occured to trying to save data"));
        EXPECT_FALSE(store.SaveProfile());
    }
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("Anna"))));
    // The deletion is remembered across the failed save; it is carried out here without a second
    // delete.
    ASSERT_TRUE(store.SaveProfile());
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("Anna"))));

    // Deleted and added again under the same name, or still named by another message.
    pictures.DeleteprofilePicture(QStringLiteral("Ben"));
    const QString other = photo(QStringLiteral("b.jpg"), QSize(200, 100));
    // The new picture has the same file name as the deleted one. The save must look at what the
    // record names now, or the earlier deletion would take the new file.
    ASSERT_TRUE(pictures.AddProfilePicture(QStringLiteral("Ben"), other, 0));
    chat->history.pop_back();
    pictures.DeleteMsgPicture(shared);
    ASSERT_TRUE(store.SaveProfile());
    EXPECT_EQ(readFile(file(QStringLiteral("Ben"))), readFile(other));
    EXPECT_TRUE(QFile::exists(file(shared)));

    // A reload brings the stored profile back, with the files it names.
    pictures.DeleteprofilePicture(QStringLiteral("Cleo"));
    // The stored profile still contains Cleo. Loading it has to cancel the deletion, or the next
    // save would remove a file the record names again.
    store.LoadProfile();
    ASSERT_TRUE(store.SaveProfile());
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("Cleo"))));
    EXPECT_TRUE(pictures.KeyExists(QStringLiteral("Cleo")));

    // The record saved as another profile leaves this profile's files alone.
    pictures.DeleteprofilePicture(QStringLiteral("Dora"));
    // The deletion does not carry over to another profile: neither the save as "Kopie" nor the
    // later one as "Default" takes Dora's file.
    store.ChangeSelectedProfileID(QStringLiteral("Kopie"));
    ASSERT_TRUE(store.SaveProfile());
    store.ChangeSelectedProfileID(QStringLiteral("Default"));
    ASSERT_TRUE(store.SaveProfile());
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("Dora"))));
}
