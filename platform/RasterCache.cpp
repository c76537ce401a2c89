#include "platform/RasterCache.h"

#include "platform/Images.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstring>

namespace {
constexpr char magic[4] = {'K', 'R', 'S', '1'};
constexpr qint64 headerSize = sizeof(magic) + 2 * sizeof(qint32);
} // namespace

RasterCache::RasterCache(QString folder) : m_folder(std::move(folder)) {}

QImage RasterCache::svg(const QString& path, QSize size) const
{
    if (m_folder.isEmpty() || size.isEmpty())
        return images::renderSvg(path, size);
    const QString entry = entryPath(path, size);
    if (entry.isEmpty())
        return images::renderSvg(path, size);
    if (QImage kept = read(entry, size); !kept.isNull())
        return kept;
    QImage drawn = images::renderSvg(path, size);
    if (!drawn.isNull())
        write(entry, drawn);
    return drawn;
}

QString RasterCache::entryPath(const QString& path, QSize size) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray hash = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
    return QDir(m_folder).filePath(QStringLiteral("%1-%2x%3.raster")
                                       .arg(QString::fromLatin1(hash.left(32)))
                                       .arg(size.width())
                                       .arg(size.height()));
}

QImage RasterCache::read(const QString& entry, QSize size) const
{
    QFile file(entry);
    const qint64 pixels = qint64(size.width()) * size.height() * 4;
    if (!file.open(QIODevice::ReadOnly) || file.size() != headerSize + pixels)
        return {};
    char head[sizeof(magic)];
    qint32 width = 0;
    qint32 height = 0;
    QDataStream in(&file);
    in.readRawData(head, sizeof(head));
    in >> width >> height;
    if (std::memcmp(head, magic, sizeof(magic)) != 0 || width != size.width() || height != size.height())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull() || image.sizeInBytes() != pixels ||
        file.read(reinterpret_cast<char*>(image.bits()), pixels) != pixels)
        return {};
    return image;
}

void RasterCache::write(const QString& entry, const QImage& image) const
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (!QDir().mkpath(m_folder) || pixels.bytesPerLine() != pixels.width() * 4)
        return;
    // The oldest entries go, so that the folder never holds more than a few screens' worth.
    QFileInfoList entries =
        QDir(m_folder).entryInfoList({QStringLiteral("*.raster")}, QDir::Files, QDir::Time);
    for (qsizetype i = keptEntries - 1; i < entries.size(); ++i)
        QFile::remove(entries[i].filePath());
    QSaveFile file(entry);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&file);
    out.writeRawData(magic, sizeof(magic));
    out << qint32(pixels.width()) << qint32(pixels.height());
    out.writeRawData(reinterpret_cast<const char*>(pixels.constBits()), int(pixels.sizeInBytes()));
    file.commit();
}
