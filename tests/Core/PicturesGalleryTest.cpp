// The gallery picker: the orientation of a real camera JPEG, content addresses, refusals,
// dismissals and requests of several subscribers.

#include "tests/Core/PicturesFixture.h"
#include "tests/support/PhoneDriver.h"

#include "Scripts/Core/Tooltip.h"

#include <QImageReader>
#include <QSignalSpy>

using namespace picture_tests;
using testing_support::StandInGallery;

// Each tag runs one full round on a shared gallery: write the file, request, pick, then read the
// signal. The signal carries the request, the path and an orientation number, and the expected
// word is worked out from that number.
TEST(PicturesGallery, EveryExifOrientationGivesItsWord)
{
    QTemporaryDir dir;
    const struct {
        int exif;
        const char* word;
    } cases[] = {{0, "UP"},
                 {1, "UP"},
                 {2, "UP_MIRRORED"},
                 {3, "DOWN"},
                 {4, "DOWN_MIRRORED"},
                 {5, "LEFT_MIRRORED"},
                 {6, "RIGHT"},
                 {7, "RIGHT_MIRRORED"},
                 {8, "LEFT"}};
    // The spy is shared by the nine cases, so a round has to leave it empty. The takeFirst() below
    // does that; otherwise the size check would see 2 in the second round.
    StandInGallery gallery;
    QSignalSpy picks(&gallery, &Gallery::picked);
    for (const auto& c : cases) {
        const QString path = dir.filePath(QStringLiteral("photo-%1.jpg").arg(c.exif));
        ASSERT_TRUE(writeFile(path, cameraJpeg(QSize(300, 400), c.exif)));
        // The file is what a camera writes: a reader that follows the tag shows it upright.
        QImageReader reader(path);
        // QImageReader ignores the tag by default and would return the stored rows, 400x300 for a
        // quarter turn.
        reader.setAutoTransform(true);
        const QImage shown = reader.read();
        EXPECT_EQ(shown.size(), QSize(300, 400)) << c.exif;
        // The two points and the size work together. A mirror or a half turn moves the green
        // corner away from (10, 10), while a swap of rows and columns leaves it there but changes
        // the size.
        EXPECT_EQ(QColor(shown.pixel(10, 10)).green() > 200, true) << c.exif;
        EXPECT_GT(QColor(shown.pixel(290, 10)).red(), 200) << c.exif;

        const Gallery::Request request = gallery.request();
        gallery.pick(path);
        ASSERT_EQ(picks.size(), 1) << c.exif;
        const QList<QVariant> pick = picks.takeFirst();
        EXPECT_EQ(pick[0].value<Gallery::Request>(), request);
        EXPECT_EQ(pick[1].toString(), path);
        EXPECT_EQ(pictureNames::orientationWord(pick[2].toInt()), QLatin1String(c.word)) << c.exif;
    }
}

TEST(PicturesGallery, EachSubscriberActsOnItsOwnRequestAndADismissalEndsThemAll)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    ASSERT_TRUE(writeFile(path, cameraJpeg(QSize(40, 30))));
    StandInGallery gallery;
    QSignalSpy picks(&gallery, &Gallery::picked);
    QSignalSpy dismissals(&gallery, &Gallery::dismissed);

    const Gallery::Request first = gallery.request();
    const Gallery::Request second = gallery.request();
    EXPECT_NE(first, second);
    // The second request waits behind the first, so two requests open one dialog. The pick answers
    // the older one and opens the next dialog at once.
    EXPECT_EQ(gallery.opened, 1);
    gallery.pick(path);
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks[0][0].value<Gallery::Request>(), first);
    EXPECT_FALSE(gallery.pending(first));
    EXPECT_TRUE(gallery.pending(second));
    EXPECT_EQ(gallery.opened, 2) << "the second request gets a dialog of its own";

    const Gallery::Request third = gallery.request();
    gallery.cancel();
    // The second request has the open dialog and the third waits behind it. One cancel ends both,
    // with one signal per request.
    EXPECT_EQ(dismissals.size(), 2);
    EXPECT_FALSE(gallery.pending(second));
    EXPECT_FALSE(gallery.pending(third));
    EXPECT_FALSE(gallery.choosing());
    gallery.pick(path);
    EXPECT_EQ(picks.size(), 1) << "an answer without a request reaches nobody";
}

TEST(PicturesGallery, AContentAddressIsReadThroughACopy)
{
    StandInGallery gallery;
    QSignalSpy picks(&gallery, &Gallery::picked);
    gallery.request();
    gallery.pickAddress(QUrl(QStringLiteral("qrc:/images/generic/generic-0.svg")));
    ASSERT_EQ(picks.size(), 1);
    const QString path = picks[0][1].toString();
    // A path that starts with a colon would be a Qt resource. The subscriber gets an ordinary file
    // with the same bytes instead.
    EXPECT_FALSE(path.startsWith(QLatin1Char(':')));
    EXPECT_EQ(readFile(path), readFile(QStringLiteral(":/images/generic/generic-0.svg")));
    EXPECT_EQ(picks[0][2].toInt(), 0);
}

TEST(PicturesGallery, ANonPictureIsRefusedOnScreenAndChangesNothing)
{
    testing_support::PhoneDriver phone;
    const QString text = phone.path(QStringLiteral("notes.jpg"));
    // The suffix says JPEG but the bytes are text, so the refusal has to come from the content.
    ASSERT_TRUE(writeFile(text, "Drehplan, Tag 3"));
    StandInGallery& gallery = phone.gallery();
    QSignalSpy picks(&gallery, &Gallery::picked);
    QSignalSpy refusals(&gallery, &Gallery::refused);
    const Gallery::Request request = gallery.request();
    gallery.pick(text);
    // The refused pick has used up the first request. Without a new one the next answer would
    // reach nobody, and the refusals would stop at 1.
    gallery.request();
    gallery.pickAddress(QUrl(QStringLiteral("content://media/external/images/404")));
    EXPECT_EQ(picks.size(), 0);
    ASSERT_EQ(refusals.size(), 2);
    EXPECT_EQ(refusals[0][0].value<Gallery::Request>(), request);
    EXPECT_TRUE(phone.findText(QStringLiteral("Bild konnte nicht geladen werden!")));
}
