// A new profile made from the data on show gets its own copy of every picture, and the two
// profiles are independent afterwards.

#include "tests/Core/PicturesFixture.h"
#include "tests/support/PhoneDriver.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Shell/BackgroundHandler.h"

using namespace picture_tests;
using testing_support::PhoneDriver;
using Result = MAIN::NewProfileResult;

namespace {
// What a test still needs once the profile is set up. The chat is shared with the running phone,
// so a test sees later changes to its paths and history, while the three strings keep the values
// from the time of preparation.
struct Prepared {
    ChatHistoryPtr chat;
    Contact anna{0, QStringLiteral("Anna"), QStringLiteral("0171 3920002"), false};
    QString message, bundle, oldStyle;
};

// A profile with every kind of picture: contact, built-in, big, caller, chat, message, bundle,
// an older message picture stored as a full path, and a picked wallpaper.
Prepared prepare(PhoneDriver& phone)
{
    Pictures& pictures = phone.scene().pictures();
    const QString photo = phone.path(QStringLiteral("gallery/photo.jpg"));
    // EXPECT is used throughout because the ASSERT macros return without a value and so don't
    // compile in a function that returns one.
    EXPECT_TRUE(writeFile(photo, cameraJpeg(QSize(64, 48))));
    Prepared p;
    // The index 3 is the turn RIGHT: the copied profile is checked for that word, and the old one,
    // loaded again, for -90 degrees.
    EXPECT_TRUE(pictures.AddProfilePicture(QStringLiteral("Anna"), photo, 3));
    EXPECT_TRUE(pictures.AddProfilePicture(QStringLiteral("Ben"), QStringLiteral("generic-4"), 0));
    EXPECT_TRUE(pictures.AddBigImageToContact(p.anna, photo, QStringLiteral("LEFT")));
    EXPECT_TRUE(pictures.SetICProfilepicture(photo, QStringLiteral("DOWN")));
    p.chat = phone.scene().preMessages().CreateRandomMessages(QStringLiteral("Kino"));
    EXPECT_TRUE(pictures.ChangeChatProfilePicture(*p.chat, photo, QStringLiteral("RIGHT")));
    p.message = *pictures.AddMsgPicture(photo, QStringLiteral("Kino"), 0);
    p.chat->history.push_back({{}, 0, words::in, words::picture, 0, p.message, words::up, {}, {}});
    ChatMessage bundle{{}, 0, words::out, words::pictureBundle, 0, {}, {}, {}, {}};
    // Each call adds one picture to the same message, which ends up with three names joined by
    // commas. The names are therefore read only after the loop.
    for (const char* word : {"UP", "LEFT", "DOWN"})
        EXPECT_TRUE(pictures.AddPictureToBundle(*p.chat, 0, bundle, photo, QLatin1String(word)));
    p.bundle = bundle.msgPicture;
    p.chat->history.push_back(bundle);
    p.oldStyle = phone.path(QStringLiteral("Default/Picture_Kino_7"));
    EXPECT_TRUE(writeFile(p.oldStyle, cameraJpeg(QSize(32, 32))));
    // The last three messages are now the single picture, the bundle and the older path. The copy
    // test finds them by counting from the end, so a message added after this one would break it.
    p.chat->history.push_back({{}, 0, words::in, words::picture, 0, p.oldStyle, words::up, {}, {}});
    EXPECT_TRUE(phone.scene().backgroundHandler().SetHomeScreenBackground(photo, QStringLiteral("UP")));
    // Saved so that the old profile can be loaded from disk again after another one has taken its
    // place.
    EXPECT_TRUE(phone.scene().store().SaveProfile());
    return p;
}
} // namespace

TEST(PicturesCopy, ANewProfileOwnsCopiesOfEveryPicture)
{
    PhoneDriver phone;
    Prepared p = prepare(phone);
    Pictures& pictures = phone.scene().pictures();
    MAIN& main = phone.scene().main();
    const QString oldFolder = phone.path(QStringLiteral("Default"));
    const QString newFolder = phone.path(QStringLiteral("Kopie"));

    // With true the new profile starts from the data on show. The objects in memory then belong to
    // "Kopie", which is why p.chat is checked against the new folder below.
    ASSERT_EQ(main.CreateNewProfile(QStringLiteral("Kopie"), true, QStringLiteral("Default")),
              Result::Created);
    for (const QString& path :
         {*pictures.GetPicturePath(QStringLiteral("Anna")),
          pictures.BigProfilePictureList->value(QStringLiteral("Anna")), pictures.icProfilepicturePath,
          p.chat->profilePicturePath, phone.scene().backgroundHandler().bgFileDirectoryString}) {
        // The slash at the end matters: without it, a folder whose name merely begins with "Kopie"
        // would pass as well.
        EXPECT_TRUE(path.startsWith(newFolder + QLatin1Char('/'))) << path.toStdString();
        EXPECT_FALSE(readFile(path).isEmpty()) << path.toStdString();
    }
    // A built-in picture is a name and not a file, so there is nothing to copy: the name stays,
    // and so does its entry in the list of those in use.
    EXPECT_EQ(*pictures.GetPicturePath(QStringLiteral("Ben")), QLatin1String("generic-4"));
    EXPECT_EQ(phone.scene().store().gameData()->contacts.usedGenericContactPictures,
              QStringList{QStringLiteral("generic-4")});
    EXPECT_EQ(pictures.ProfilepictureOrientationList->value(QStringLiteral("Anna")), QLatin1String("RIGHT"));
    const auto& history = p.chat->history;
    EXPECT_EQ(history[history.size() - 3].msgPicture, p.message) << "picture names stay";
    EXPECT_EQ(history[history.size() - 2].msgPicture, p.bundle);
    // The older message held a full path into the old folder. Left as it was, it would tie the new
    // profile to the old one's file.
    const QString moved = history.back().msgPicture;
    EXPECT_TRUE(pictureNames::isGuid(moved)) << "an older full path is copied under a new name";
    // Five names in all: three from the bundle, the single picture and the renamed older one.
    const QStringList copied = p.bundle.split(QLatin1Char(',')) << p.message << moved;
    for (const QString& name : copied)
        EXPECT_FALSE(readFile(newFolder + QLatin1Char('/') + name).isEmpty()) << name.toStdString();
    EXPECT_FALSE(pictures.LoadChatProfilePicture(*p.chat).isNull());
    EXPECT_FALSE(pictures.LoadChatMsgSpriteFromArray(moved, words::up).isNull());

    // Deleting in the new profile leaves the old one's files alone...
    pictures.DeleteprofilePicture(QStringLiteral("Anna"));
    pictures.DeleteBigImage(p.anna);
    pictures.DeleteICprofilePicture();
    pictures.DeleteChatProfilePicture(*p.chat);
    pictures.DeleteMsgPicture(p.message);
    // Saved before the old folder is checked, so that whatever the deletions and the save do to
    // files has been done by then.
    ASSERT_TRUE(phone.scene().store().SaveProfile());
    for (const QString& name : {QStringLiteral("Anna"), QStringLiteral("Anna_big"),
                                QStringLiteral("icPicture"), QStringLiteral("chatContact_Kino"), p.message})
        EXPECT_TRUE(QFile::exists(oldFolder + QLatin1Char('/') + name)) << name.toStdString();

    // ...and the old profile, loaded again, shows all of its pictures from its own folder.
    main.LoadProfileSettings(QStringLiteral("Default"));
    EXPECT_TRUE(pictures.GetPicturePath(QStringLiteral("Anna"))->startsWith(oldFolder));
    // The turn was saved with the old profile, so deleting the contact picture in the new one has
    // not reset it.
    EXPECT_EQ(pictures.LoadContactPicture(QStringLiteral("Anna")).turn, -90);
    EXPECT_FALSE(pictures.GetBigImageSprite(QStringLiteral("Anna")).isNull());
    EXPECT_FALSE(pictures.LoadICProfilepicture().source.toString().endsWith(QLatin1String("default")));
    // The chat is taken from the list again because p.chat is the one whose picture was deleted
    // above.
    const ChatHistoryPtr kino = phone.scene().preMessages().ChatList->items.back();
    EXPECT_TRUE(kino->profilePicturePath.startsWith(oldFolder));
    EXPECT_FALSE(pictures.LoadChatMsgSpriteFromArray(p.message, words::up).isNull());
}

TEST(PicturesCopy, APictureThatCannotBeCopiedLeavesNoCopyBehind)
{
    PhoneDriver phone;
    Pictures& pictures = phone.scene().pictures();
    const QString photo = phone.path(QStringLiteral("gallery/photo.jpg"));
    ASSERT_TRUE(writeFile(photo, cameraJpeg(QSize(1200, 900))));
    ASSERT_TRUE(pictures.AddProfilePicture(QStringLiteral("Anna"), photo, 0));
    ASSERT_TRUE(phone.scene().store().SaveProfile());
    const QString old = *pictures.GetPicturePath(QStringLiteral("Anna"));

    // Announced before the call that causes it, as the copy is meant to fail here.
    phone.expectWarning(QStringLiteral("Could not copy the pictures of Default to Kopie"));
    Result result;
    {
        // Half the size of the picked photo is too little for the stored picture, so writing its
        // copy fails midway. The block ends the limit right after the call, and the checks below
        // run without it.
        FileSizeLimit full(QFileInfo(photo).size() / 2);
        result =
            phone.scene().main().CreateNewProfile(QStringLiteral("Kopie"), true, QStringLiteral("Default"));
    }
    // The failed copy has a result of its own, and the checks below show that it undoes itself: no
    // new folder, the old profile still selected and its picture still shown from the same path.
    EXPECT_EQ(result, Result::PicturesNotCopied);
    EXPECT_EQ(Pictures::notSavedText, QLatin1String("Bild konnte nicht gespeichert werden!"));
    // A copy that lacked the picture, or named the old profile's file, would lose it later.
    EXPECT_FALSE(QFileInfo::exists(phone.path(QStringLiteral("Kopie"))));
    EXPECT_EQ(phone.scene().store().selectedProfileID(), QLatin1String("Default"));
    EXPECT_EQ(*pictures.GetPicturePath(QStringLiteral("Anna")), old);
    EXPECT_FALSE(pictures.LoadContactPicture(QStringLiteral("Anna")).isNull());
}

TEST(PicturesCopy, AReferenceToAFileThatIsGoneDoesNotStopTheCopy)
{
    PhoneDriver phone;
    Pictures& pictures = phone.scene().pictures();
    // Set directly in the list, as no file is ever written for it. Going through the store's own
    // method would need a real picture.
    pictures.BigProfilePictureList->set(QStringLiteral("Gone"),
                                        phone.path(QStringLiteral("Default/Gone_big")));
    ASSERT_TRUE(phone.scene().store().SaveProfile());
    // A source that no longer exists is passed over and the profile is still created, unlike a
    // source that exists but can't be written to the new folder.
    EXPECT_EQ(phone.scene().main().CreateNewProfile(QStringLiteral("Kopie"), true, QStringLiteral("Default")),
              Result::Created);
    EXPECT_FALSE(QFile::exists(phone.path(QStringLiteral("Kopie/Gone_big"))));
}

TEST(PicturesCopy, ANewEmptyProfileShowsNoPictureOfTheOldOne)
{
    PhoneDriver phone;
    // The returned names are not needed; only the pictures left behind in the phone matter.
    prepare(phone);
    Pictures& pictures = phone.scene().pictures();
    ASSERT_EQ(phone.scene().main().CreateNewProfile(QStringLiteral("Leer"), false, QStringLiteral("Default")),
              Result::Created);
    EXPECT_FALSE(pictures.KeyExists(QStringLiteral("Anna")));
    EXPECT_TRUE(pictures.GetBigImageSprite(QStringLiteral("Anna")).isNull());
    // The keys are the same in every profile, so a decoded picture left in the cache would appear
    // for a new contact called Anna. The paths and the cache are therefore both checked.
    EXPECT_FALSE(pictures.cache().contains(PictureCache::Group::Contacts, QStringLiteral("Anna")));
    EXPECT_FALSE(pictures.cache().contains(PictureCache::Group::Caller, QStringLiteral("icProfilePicture")));
}
