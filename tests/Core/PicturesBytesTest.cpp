// The background loaders: bytes read off the event loop from what was handed over, then put
// into the caches one picture per pass of the event loop.

#include "tests/Core/PicturesFixture.h"

#include "Scripts/Classes/Words.h"

#include <QCoreApplication>

using namespace picture_tests;

namespace {
// Fills just the fields that matter to the picture loader. For a bundle, names is a
// comma-separated list, and turns may hold fewer words than there are names.
ChatMessage pictureMessage(const QString& style, const QString& names, const QString& turns)
{
    ChatMessage m;
    m.state = words::in;
    m.style = style;
    m.msgPicture = names;
    m.msgPictureOrientation = turns;
    return m;
}
} // namespace

TEST_F(PicturesTest, BackgroundLoadersReadWhatExistsAndDecodeOnePicturePerPass)
{
    SerializablePictureDictionary paths;
    // Two real files surround a built-in name and a path without a file, so the checks below also
    // show that skipping entries leaves the rest in order under their own keys.
    paths.set(QStringLiteral("Anna"), photo(QStringLiteral("anna.jpg")));
    paths.set(QStringLiteral("Ben"), QStringLiteral("generic-3"));
    paths.set(QStringLiteral("Cleo"), folder() + QStringLiteral("/gone"));
    paths.set(QStringLiteral("Dora"), photo(QStringLiteral("dora.jpg")));
    // result() waits for the background work to end, so no pass of the event loop is needed to get
    // the bytes.
    std::vector<RawImageData> contacts = Pictures::LoadContactPictureBytesAsync(paths).result();
    ASSERT_EQ(contacts.size(), 2u) << "a built-in picture and a missing file are skipped";
    EXPECT_EQ(contacts[0].key, QStringLiteral("Anna"));
    EXPECT_EQ(contacts[1].key, QStringLiteral("Dora"));
    EXPECT_EQ(contacts[1].bytes, readFile(paths.value(QStringLiteral("Dora"))));
    EXPECT_EQ(Pictures::LoadChatPictureBytesAsync(paths).result().size(), 2u);

    // A bundle part without its word is "UP"; an older full path is read where it names.
    const QString older = dir.filePath(QStringLiteral("Default/chat_Mia_4"));
    ASSERT_TRUE(writeFile(older, cameraJpeg(QSize(200, 100))));
    ASSERT_TRUE(writeFile(folder() + QStringLiteral("/aaaa"), cameraJpeg(QSize(100, 200))));
    ASSERT_TRUE(writeFile(folder() + QStringLiteral("/bbbb"), cameraJpeg(QSize(100, 200))));
    ChatHistoryPtr chat = addChat(QStringLiteral("Mia"));
    // The bundle names three pictures but has one word. "aaaa" takes RIGHT, "missing" has no file
    // and drops out, and "bbbb" falls back to UP. The text message adds nothing, which leaves 1 +
    // 2 = 3 entries.
    chat->history = {pictureMessage(words::picture, older, words::left),
                     pictureMessage(words::pictureBundle, QStringLiteral("aaaa,missing,bbbb"), words::right),
                     pictureMessage(words::text, QString(), QString())};
    std::vector<RawChatMsgImageData> messages =
        Pictures::LoadChatMsgPictureBytesAsync(chats.ChatList->items, QStringLiteral("Default"), dir.path())
            .result();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].key, older);
    EXPECT_EQ(messages[0].orientation, words::left);
    EXPECT_EQ(messages[1].orientation, words::right);
    EXPECT_EQ(messages[2].key, QStringLiteral("bbbb"));
    EXPECT_EQ(messages[2].orientation, words::up);

    using Group = PictureCache::Group;
    // The call itself decodes Anna's picture and leaves Dora's to the event loop, which gets no
    // chance to run between the two checks.
    pictures.CreateContactSprites(contacts);
    EXPECT_TRUE(pictures.cache().contains(Group::Contacts, QStringLiteral("Anna"))) << "the first at once";
    EXPECT_FALSE(pictures.cache().contains(Group::Contacts, QStringLiteral("Dora")))
        << "the next a pass later";
    QCoreApplication::processEvents();
    EXPECT_TRUE(pictures.cache().contains(Group::Contacts, QStringLiteral("Dora")));

    pictures.CreateChatMsgSprites(messages);
    // One pass per picture is enough for all three, whether or not the first is already decoded
    // within the call.
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
    // Looked up by its bare name, without a folder, whereas the older picture is kept under its
    // full path, the key it was loaded with.
    const ShownPicture part = pictures.LoadChatMsgSpriteFromArray(QStringLiteral("bbbb"), words::up);
    EXPECT_EQ(part.size, QSize(100, 200));
    EXPECT_EQ(pictures.ChatMsgPicturesOrientations.value(older), words::left);
}
