// The decoded pictures: no larger than shown, decoded again only when their file changed, and
// a neutral placeholder for a file that does not decode.

#include "tests/Core/PicturesFixture.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/Pictures/PictureProvider.h"

using namespace picture_tests;
using Group = PictureCache::Group;

// One 4000 by 3000 photo goes into four groups and must come out at four sizes. The limits fit the
// fixture's 1080 by 2400 screen: 540 is half its width, 810 three quarters of it and 2400 its
// height. The sides stay at 4:3, with fractions cut off: 810 * 3 / 4 = 607.5 becomes 607.
TEST_F(PicturesTest, EachPictureIsDecodedAtTheSizeItIsShown)
{
    const QString camera = photo(QStringLiteral("camera.jpg"), QSize(4000, 3000));
    ChatHistoryPtr chat = addChat(QStringLiteral("Set"));
    ASSERT_TRUE(pictures.AddProfilePicture(QStringLiteral("Anna"), camera, 0));
    Contact anna{0, QStringLiteral("Anna"), QString(), false};
    ASSERT_TRUE(pictures.AddBigImageToContact(anna, camera, QStringLiteral("RIGHT")));
    ASSERT_TRUE(pictures.ChangeChatProfilePicture(*chat, camera, QStringLiteral("UP")));
    const std::optional<QString> name = pictures.AddMsgPicture(camera, QStringLiteral("Set"), 0);
    ASSERT_TRUE(name);
    // AddMsgPicture() stores the file and returns its name, but the message is put into the
    // history here. That has to happen before the reload, which takes the message pictures from
    // the chats.
    chat->history.push_back(
        {QString(), 0, words::in, words::picture, 0, *name, QStringLiteral("RIGHT"), {}, {}});
    pictures.ReloadPicturesToArray();

    const struct {
        Group group;
        QString key;
        QSize size;
    } cases[] = {{Group::Contacts, QStringLiteral("Anna"), QSize(540, 405)},
                 {Group::Chats, QStringLiteral("Set"), QSize(540, 405)},
                 {Group::Messages, *name, QSize(810, 607)},
                 {Group::Big, QStringLiteral("Anna"), QSize(2400, 1800)}};
    for (const auto& c : cases) {
        const auto decoded = pictures.cache().find(c.group, c.key);
        ASSERT_TRUE(decoded) << c.key.toStdString();
        EXPECT_EQ(decoded->image.size(), c.size) << c.key.toStdString() << " of group " << int(c.group);
    }
    // A message row takes its size from the lookup, before anything is drawn.
    const ShownPicture shown = pictures.LoadChatMsgSpriteFromArray(*name, QStringLiteral("RIGHT"));
    EXPECT_EQ(shown.size, QSize(810, 607));
    // The turn is reported next to the picture rather than applied to it: the size above is still
    // wider than high although RIGHT stands for -90 degrees.
    EXPECT_EQ(shown.turn, -90);
}

TEST_F(PicturesTest, AReloadDecodesOnlyWhatChanged)
{
    ChatHistoryPtr chat = addChat(QStringLiteral("Set"));
    std::vector<QString> names;
    for (int i = 0; i < 6; ++i) {
        const std::optional<QString> name = pictures.AddMsgPicture(
            photo(QStringLiteral("%1.jpg").arg(i), QSize(640, 480)), chat->ContactName, i);
        ASSERT_TRUE(name);
        names.push_back(*name);
        chat->history.push_back({QString(), 0, words::out, words::picture, 0, *name, words::up, {}, {}});
    }
    ASSERT_TRUE(pictures.AddProfilePicture(QStringLiteral("Anna"), photo(QStringLiteral("a.jpg")), 0));
    pictures.ReloadPicturesToArray();
    const int first = pictures.cache().decodes();
    // Six message pictures and one contact picture. The chat has no profile picture, so it adds no
    // decode of its own.
    EXPECT_EQ(first, 7);

    // Both ways of loading are tried, the full reload and the one for contacts alone, since either
    // could decode Anna's picture a second time.
    pictures.ReloadPicturesToArray();
    pictures.LoadContactPicturesToArray();
    EXPECT_EQ(pictures.cache().decodes(), first) << "nothing changed, nothing decoded";
    // The address is kept from before the file changes, to be compared with the one handed out
    // afterwards.
    const QUrl before = pictures.LoadChatMsgSpriteFromArray(names[2], words::up).source;

    // A picture written anew over its file is decoded again, and only that one.
    ASSERT_TRUE(writeFile(folder() + QLatin1Char('/') + names[2], cameraJpeg(QSize(320, 240))));
    pictures.ReloadPicturesToArray();
    EXPECT_EQ(pictures.cache().decodes(), first + 1);
    const ShownPicture after = pictures.LoadChatMsgSpriteFromArray(names[2], words::up);
    EXPECT_EQ(after.size, QSize(320, 240));
    // A view that is given the same address again has no reason to ask for the picture anew, so
    // changed contents need a changed address.
    EXPECT_NE(after.source, before);

    // A deleted chat takes its pictures along at the next reload.
    chats.ChatList->items.clear();
    // Clearing the list alone does not touch the cache. The reload drops what no chat refers to
    // any more, both the decoded pictures and the remembered orientations.
    pictures.ReloadPicturesToArray();
    EXPECT_FALSE(pictures.cache().contains(Group::Messages, names[0]));
    EXPECT_TRUE(pictures.ChatMsgPicturesOrientations.keys().isEmpty());
}

TEST_F(PicturesTest, AFileThatDoesNotDecodeShowsANeutralPlaceholder)
{
    // Adding succeeds although the bytes are no image: the file is stored, and the failure to
    // decode shows only as a placeholder when the picture is looked up.
    ASSERT_TRUE(pictures.AddProfilePicture(QStringLiteral("Anna"),
                                           picked(QStringLiteral("broken"), "no picture"), 0));
    const ShownPicture shown = pictures.LoadContactPicture(QStringLiteral("Anna"));
    ASSERT_FALSE(shown.isNull());
    // The provider works on the store's own cache, so it sees pictures added or deleted through
    // the store without being told.
    PictureProvider provider(pictures.sharedCache(), pictures.bounds().message);
    // Qt passes a provider only the part of the address after the scheme and the provider's name,
    // so that prefix is cut off before requestImage() is called directly.
    const QString id = shown.source.toString().mid(QStringLiteral("image://pictures/").size());
    QSize size;
    const QImage image = provider.requestImage(id, &size, QSize(120, 120));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(size, QSize(120, 120));
    const QColor middle = image.pixelColor(60, 60);
    // In a grey the channels are nearly equal, so a small gap between red and blue is enough to
    // tell it from a coloured picture.
    EXPECT_LT(std::abs(middle.red() - middle.blue()), 20) << "grey, not a colour";
    EXPECT_FALSE(provider.requestImage(QStringLiteral("generic/3"), &size, QSize(96, 96)).isNull());
    EXPECT_EQ(size, QSize(96, 96));

    // An address whose picture has gone since, as a view may hold it for a moment.
    pictures.DeleteprofilePicture(QStringLiteral("Anna"));
    // The id was taken before the deletion and now leads to nothing in the store, yet the provider
    // must still return an image, not a null one.
    EXPECT_FALSE(provider.requestImage(id, &size, QSize(120, 120)).isNull());
    EXPECT_FALSE(
        provider.requestImage(QStringLiteral("caller/icProfilePicture?v=9&round=1"), &size, QSize(80, 80))
            .isNull());
}

TEST_F(PicturesTest, ANameWithUmlautsFindsItsPictureThroughTheViewsAddress)
{
    // Two umlauts, a sharp s, a space and a hyphen: characters that may be written differently in
    // an address than in the key of the cache.
    const QString name = QStringLiteral("J\u00fcrgen Sch\u00f6n-Gro\u00df");
    ASSERT_TRUE(pictures.AddProfilePicture(name, photo(QStringLiteral("j.jpg"), QSize(400, 300)), 0));
    pictures.ReloadPicturesToArray();
    const ShownPicture shown = pictures.LoadContactPicture(name);
    ASSERT_FALSE(shown.isNull());
    // The view hands the provider the address as Qt prints it: umlauts as letters, not escapes.
    const QString id = shown.source.toString().mid(QStringLiteral("image://pictures/").size());
    ASSERT_TRUE(id.contains(QStringLiteral("\u00fc")));
    PictureProvider provider(pictures.sharedCache(), pictures.bounds().message);
    QSize size;
    // An invalid size asks for no scaling. The photo of 400 by 300 is below the contact limit too,
    // so the result can be compared pixel for pixel with the cached image.
    const QImage image = provider.requestImage(id, &size, QSize());
    const auto decoded = pictures.cache().find(Group::Contacts, name);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(image, decoded->image);
}

TEST_F(PicturesTest, OnlyTheMessagePicturesLookedAtLastStayUnpacked)
{
    ChatHistoryPtr chat = addChat(QStringLiteral("Set"));
    std::vector<QString> names;
    // Eight more than the cache keeps unpacked, so looking at all of them has to push some out
    // again.
    const int count = PictureCache::unpackedMessages + 8;
    for (int i = 0; i < count; ++i) {
        const std::optional<QString> name = pictures.AddMsgPicture(
            photo(QStringLiteral("%1.jpg").arg(i), QSize(1600, 1200)), chat->ContactName, i);
        ASSERT_TRUE(name);
        names.push_back(*name);
        chat->history.push_back({QString(), 0, words::out, words::picture, 0, *name, words::up, {}, {}});
    }
    pictures.ReloadPicturesToArray();

    // A row's size and address come without unpacking anything.
    for (const QString& name : names)
        EXPECT_EQ(pictures.LoadChatMsgSpriteFromArray(name, words::up).size, QSize(810, 607));
    // Looking up sizes must not count as looking at pictures; otherwise building a long chat would
    // unpack every picture in it.
    EXPECT_EQ(pictures.cache().unpacked(), 0);

    // Each picture shown comes back at its size, as drawn; what stays unpacked is bounded.
    const QImage drawn =
        uprightPicture(QSize(1600, 1200)).scaled(810, 607, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (const QString& name : names) {
        const auto decoded = pictures.cache().find(Group::Messages, name);
        ASSERT_TRUE(decoded);
        ASSERT_EQ(decoded->image.size(), QSize(810, 607));
        // One point for each colour at 810 by 607: (100, 100) lies in the green corner of 162 by
        // 121, (405, 300) in the red half just above its lower edge, and (700, 500) in the blue
        // half.
        for (const QPoint at : {QPoint(100, 100), QPoint(405, 300), QPoint(700, 500)}) {
            const QColor want = drawn.pixelColor(at), got = decoded->image.pixelColor(at);
            // The differences of the three channels are added up and may reach 29, which leaves
            // room for JPEG loss and scaling but not for a wrong colour.
            EXPECT_LT(std::abs(want.red() - got.red()) + std::abs(want.green() - got.green()) +
                          std::abs(want.blue() - got.blue()),
                      30);
        }
    }
    EXPECT_EQ(pictures.cache().unpacked(), PictureCache::unpackedMessages);
    // A picture looked at again is the same one, whether kept or unpacked anew.
    EXPECT_EQ(pictures.cache().find(Group::Messages, names.back())->version,
              pictures.cache().find(Group::Messages, names.back())->version);
    // The first picture was looked at longest ago and is among those pushed out, so this lookup
    // has to unpack it again.
    EXPECT_FALSE(pictures.cache().find(Group::Messages, names.front())->image.isNull());
}
