// Drawn artwork kept between runs: what is read back is what was drawn, and a damaged entry,
// changed art or a full folder never shows a wrong picture.

#include "platform/RasterCache.h"
#include "platform/Images.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString writeSvg(const QTemporaryDir& dir, const QString& name, const char* fill)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 20'>"
                          "<rect width='10' height='20' fill='") +
               fill + "'/><circle cx='5' cy='8' r='3' fill='white'/></svg>");
    return path;
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.raster")}, QDir::Files);
}
} // namespace

TEST(RasterCache, ReadsBackWhatWasDrawnAndDrawsAgainWhatIsDamagedOrChanged)
{
    QTemporaryDir art;
    QTemporaryDir folder;
    const QString svg = writeSvg(art, QStringLiteral("a.svg"), "#204080");
    const QSize size(90, 180);
    const QImage drawn = images::renderSvg(svg, size);
    RasterCache cache(folder.path());

    EXPECT_EQ(cache.svg(svg, size), drawn);
    ASSERT_EQ(entries(folder.path()).size(), 1);
    QImage kept = cache.svg(svg, size);
    EXPECT_EQ(kept, drawn) << "read back";
    EXPECT_FALSE(kept.hasAlphaChannel()) << "a drawing that covers everything stays opaque";
    // A picture read back can be changed like any other, and the entry stays as it was.
    kept.setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_EQ(cache.svg(svg, size), drawn);

    // A cut-off or overwritten entry is drawn again.
    const QString entry = folder.filePath(entries(folder.path()).first());
    for (const QByteArray& damage : {QByteArray("KRS1"), QByteArray(40, 'x')}) {
        QFile file(entry);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        if (damage.size() == 4)
            file.resize(file.size() / 2);
        else
            file.write(damage);
        file.close();
        EXPECT_EQ(cache.svg(svg, size), drawn);
    }

    // Changed art and another size are entries of their own.
    writeSvg(art, QStringLiteral("a.svg"), "#802020");
    EXPECT_EQ(cache.svg(svg, size), images::renderSvg(svg, size));
    EXPECT_NE(cache.svg(svg, size), drawn);
    EXPECT_EQ(cache.svg(svg, QSize(45, 90)), images::renderSvg(svg, QSize(45, 90)));
    EXPECT_EQ(entries(folder.path()).size(), 3);
}

TEST(RasterCache, KeepsOnlyTheNewestEntries)
{
    QTemporaryDir art;
    QTemporaryDir folder;
    const QString svg = writeSvg(art, QStringLiteral("b.svg"), "#336633");
    RasterCache cache(folder.path());
    for (int i = 1; i <= RasterCache::keptEntries + 3; ++i)
        cache.svg(svg, QSize(10 * i, 20 * i));
    EXPECT_EQ(entries(folder.path()).size(), RasterCache::keptEntries);

    // Without a folder nothing is kept, and the drawing is the same.
    RasterCache none;
    EXPECT_EQ(none.svg(svg, QSize(30, 60)), images::renderSvg(svg, QSize(30, 60)));
}
