// The wallpaper's picture file reaches the view through an image address; a profile's name is
// part of its path and may hold any letter.

#include "Scripts/Shell/WallpaperProvider.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

TEST(WallpaperProvider, FindsThePictureWhateverTheProfileIsCalled)
{
    QTemporaryDir dir;
    for (const QString& name : {QStringLiteral("Default"), QStringLiteral("Straße 5 \"quoted\" Hallo!"),
                                QStringLiteral("%1 %2 ?#&"), QStringLiteral("Ölmühle")}) {
        const QString path = dir.filePath(name + QStringLiteral("/Homescreen/BGImage"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QImage picture(40, 80, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(path, "PNG"));

        // As the scene names the file, and as the view passes the name on.
        const QUrl address(QStringLiteral("image://wallpaper/file/%1?v=3")
                               .arg(QString::fromLatin1(QUrl::toPercentEncoding(path))));
        const QString id = address.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
        WallpaperProvider provider(QSize(40, 80));
        QSize size;
        EXPECT_FALSE(provider.requestImage(id, &size, QSize(40, 80)).isNull()) << name.toStdString();
    }
}

// A tile of the wallpaper picker asks for the middle of a preset drawn large: it is the same
// as the middle of the whole drawing.
TEST(WallpaperProvider, DrawsOnlyTheMiddleOfALargeDrawingAsked)
{
    WallpaperProvider provider(QSize(108, 240));
    QSize size;
    const QImage whole = provider.requestImage(QStringLiteral("preset/3"), &size, QSize(108, 240));
    const QImage middle = provider.requestImage(QStringLiteral("preset/3/108x240"), &size, QSize(30, 20));
    ASSERT_EQ(middle.size(), QSize(30, 20));
    EXPECT_EQ(size, QSize(30, 20));
    const QImage expected = whole.copy(39, 110, 30, 20).convertToFormat(middle.format());
    int worst = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            const QColor a = middle.pixelColor(x, y), b = expected.pixelColor(x, y);
            worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                              std::abs(a.blue() - b.blue())});
        }
    EXPECT_LE(worst, 2) << "up to the dithering";
}
