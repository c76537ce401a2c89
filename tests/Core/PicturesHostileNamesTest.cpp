// Names of contacts and chats, and paths read from a profile file, that would reach past their
// own picture: nothing outside the profile folder, and never the data file, is touched.

#include "tests/Core/PicturesFixture.h"

#include "Scripts/Classes/Words.h"

#include <QCryptographicHash>
#include <QDirIterator>

using namespace picture_tests;

namespace {
// Every file below the data folder with a digest of its bytes.
QMap<QString, QByteArray> snapshot(const QString& root, const QString& except)
{
    QMap<QString, QByteArray> files;
    // Hidden files are listed too, so a stray one with a leading dot would change the count.
    // Folders themselves are not recorded.
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The empty case is tested first because every path starts with the empty string, and the
        // map would stay empty.
        if (except.isEmpty() || !path.startsWith(except))
            files[path] = QCryptographicHash::hash(readFile(path), QCryptographicHash::Md5);
    }
    return files;
}
} // namespace

// Eleven awkward names are each used for a contact, a big and a chat picture. The folder tree is
// compared before and after, so an overwritten, misplaced or surplus file shows up.
TEST_F(PicturesTest, HostileNamesStayInsideTheProfileFolder)
{
    ASSERT_TRUE(store.SaveProfile());
    const QString dataFile = folder() + QStringLiteral("/data.phone");
    // From a profile folder directly below the data folder, "../x" would lead to this file.
    const QString outside = dir.filePath(QStringLiteral("x"));
    ASSERT_TRUE(writeFile(outside, "not a picture"));
    // This chat has no picture of its own. The contact name "chatContact_Anna" below matches the
    // file name a picture of this chat would get, and the chat must still end up with an empty
    // path.
    ChatHistoryPtr bystander = addChat(QStringLiteral("Anna"));
    // Anna's contact, big and caller pictures exist before the snapshot, so that a hostile name
    // landing on one of their files would change a recorded digest.
    ASSERT_TRUE(pictures.AddProfilePicture(QStringLiteral("Anna"), photo(QStringLiteral("anna.jpg")), 0));
    Contact anna{0, QStringLiteral("Anna"), QString(), false};
    ASSERT_TRUE(pictures.AddBigImageToContact(anna, photo(QStringLiteral("anna.jpg")), QStringLiteral("UP")));
    ASSERT_TRUE(pictures.SetICProfilepicture(photo(QStringLiteral("anna.jpg")), QStringLiteral("UP")));
    const QString pick = photo(QStringLiteral("hostile.jpg"), QSize(64, 48));
    const QMap<QString, QByteArray> before = snapshot(dir.path(), dir.filePath(QStringLiteral("gallery")));

    // Some names climb out of the folder or contain a separator, others equal the file name of
    // another kind of picture. The null character ends a name early wherever it is read as a C
    // string, and 300 letters exceed the 255 bytes common file systems allow.
    const QString names[] = {QStringLiteral("../x"),
                             QStringLiteral("data.phone"),
                             QStringLiteral("icPicture"),
                             QStringLiteral("Anna_big"),
                             QStringLiteral("chatContact_Anna"),
                             QStringLiteral("a/b"),
                             QStringLiteral(".."),
                             QString(QChar(0)) + QStringLiteral("x"),
                             QString(300, QLatin1Char('n')),
                             QStringLiteral("Homescreen"),
                             QStringLiteral("../Default/data.phone")};
    QSet<QString> files;
    for (const QString& name : names) {
        const std::string label = name.toStdString();
        ASSERT_TRUE(pictures.AddProfilePicture(name, pick, 0)) << label;
        Contact contact{0, name, QString(), false};
        ASSERT_TRUE(pictures.AddBigImageToContact(contact, pick, QStringLiteral("UP"))) << label;
        ChatHistoryPtr chat = addChat(name);
        ASSERT_TRUE(pictures.ChangeChatProfilePicture(*chat, pick, QStringLiteral("UP"))) << label;
        for (const QString& path : {*pictures.GetPicturePath(name),
                                    pictures.BigProfilePictureList->value(name), chat->profilePicturePath}) {
            // The folder must match exactly. Being somewhere below it is not enough, so "a/b" may
            // not become a file "b" in a subfolder "a".
            EXPECT_EQ(QFileInfo(path).absolutePath(), folder()) << label;
            EXPECT_EQ(readFile(path), readFile(pick)) << label;
            files.insert(path);
        }
        EXPECT_FALSE(pictures.LoadContactPicture(name).isNull()) << label;
    }
    // Eleven names with three kinds give 33 paths. The set drops duplicates, so two pictures
    // sharing a file would make it smaller.
    EXPECT_EQ(files.size(), 3 * std::size(names)) << "every picture has a file of its own";
    // The growth must equal the number of pictures: a reused file makes it too small, a leftover
    // working file too large.
    EXPECT_EQ(snapshot(dir.path(), dir.filePath(QStringLiteral("gallery"))).size(),
              before.size() + files.size());
    // The loop runs over the old keys, so new files do not matter here. A file that has vanished
    // yields an empty value, which differs from its digest.
    for (auto it = before.begin(); it != before.end(); ++it)
        EXPECT_EQ(snapshot(dir.path(), {}).value(it.key()), it.value()) << it.key().toStdString();

    // An ordinary name keeps exactly its file.
    EXPECT_EQ(*pictures.GetPicturePath(QStringLiteral("Anna")), folder() + QStringLiteral("/Anna"));
    EXPECT_EQ(bystander->profilePicturePath, QString());

    for (const QString& name : names)
        pictures.DeleteprofilePicture(name);
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(QFile::exists(dataFile));
    EXPECT_TRUE(QFile::exists(folder() + QStringLiteral("/Anna")));
}

TEST_F(PicturesTest, PathsFromAProfileFileDeleteNothingOutsideItsFolder)
{
    // The save creates data.phone, which gives the later check for its existence a meaning.
    ASSERT_TRUE(store.SaveProfile());
    const QString dataFile = folder() + QStringLiteral("/data.phone");
    const QString outside = dir.filePath(QStringLiteral("elsewhere/keep.jpg"));
    ASSERT_TRUE(writeFile(outside, cameraJpeg(QSize(20, 20))));
    // As a damaged or crafted profile file could hold them.
    pictures.ProfilePicturePathList->set(QStringLiteral("Out"), outside);
    // This path lies inside the profile folder, so a test of the folder alone would let it
    // through. The data file has to be told apart from the pictures beside it.
    pictures.ProfilePicturePathList->set(QStringLiteral("Data"), dataFile);
    pictures.BigProfilePictureList->set(QStringLiteral("Out"), outside);
    pictures.icProfilepicturePath = dataFile;
    ChatHistoryPtr chat = addChat(QStringLiteral("Kino"));
    // The text begins with the profile folder's own path but leads out of it through "..", so
    // comparing the beginning of the string would accept it.
    chat->profilePicturePath = folder() + QStringLiteral("/../elsewhere/keep.jpg");
    pictures.ReloadPicturesToArray();

    pictures.DeleteprofilePicture(QStringLiteral("Out"));
    pictures.DeleteprofilePicture(QStringLiteral("Data"));
    // The flag is set by hand to agree with the entry made for "Out" above.
    Contact out{0, QStringLiteral("Out"), QString(), true};
    pictures.DeleteBigImage(out);
    pictures.DeleteICprofilePicture();
    pictures.DeleteChatProfilePicture(*chat);
    // Message pictures are found by name and not through a list of paths. The four spellings climb
    // out, are absolute, name the data file directly, or leave the folder and come back to it.
    for (const QString& name : {QStringLiteral("../elsewhere/keep.jpg"), outside,
                                QStringLiteral("data.phone"), QStringLiteral("../Default/data.phone")})
        pictures.DeleteMsgPicture(name);

    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_TRUE(QFile::exists(dataFile));
    EXPECT_FALSE(pictures.KeyExists(QStringLiteral("Out"))) << "the references go all the same";
    EXPECT_TRUE(chat->profilePicturePath.isEmpty());
}

// The mapping from a name to a file name is tested without a profile or a disk. It has to give the
// same result each time, since a stored picture is found again through it.
TEST(PicturesNames, OrdinaryNamesKeepTheirFileAndOthersGetADistinctSafeOne)
{
    using pictureNames::fileName;
    using pictureNames::Kind;
    EXPECT_EQ(fileName(Kind::Contact, QStringLiteral("Anna Maria")), QLatin1String("Anna Maria"));
    // fromUtf8 is needed here: QLatin1String would read the two bytes of the "ë" as two
    // characters.
    EXPECT_EQ(fileName(Kind::Contact, QStringLiteral("Zoë")), QString::fromUtf8("Zoë"));
    EXPECT_EQ(fileName(Kind::Big, QStringLiteral("Anna")), QLatin1String("Anna_big"));
    EXPECT_EQ(fileName(Kind::Chat, QStringLiteral("Anna")), QLatin1String("chatContact_Anna"));
    // There is one caller picture per profile, so the name passed in has no effect.
    EXPECT_EQ(fileName(Kind::Caller, QStringLiteral("ignored")), QLatin1String("icPicture"));
    const QString unsafe = fileName(Kind::Contact, QStringLiteral("../x"));
    EXPECT_TRUE(unsafe.startsWith(QLatin1String("safe-")));
    EXPECT_EQ(fileName(Kind::Contact, QStringLiteral("../x")), unsafe) << "the same name every time";
    EXPECT_NE(fileName(Kind::Contact, QStringLiteral("../y")), unsafe);
    // The kind counts as well as the name, or the contact and big pictures of "../x" would
    // overwrite each other.
    EXPECT_NE(fileName(Kind::Big, QStringLiteral("../x")), unsafe);
    // Were a safe name passed through unchanged, a contact who is called exactly that would share
    // the file of "../x".
    EXPECT_NE(fileName(Kind::Contact, unsafe), unsafe) << "a name like a safe one is not one";
    // AddMsgPicture names its files by GUID, so a contact with such a name must be moved elsewhere
    // or it could take over a message's file.
    EXPECT_NE(fileName(Kind::Contact, QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e")),
              QLatin1String("0f8fad5b-d9cb-469f-a165-70867728950e"))
        << "a message picture's name";
}
