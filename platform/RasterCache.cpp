#include "platform/RasterCache.h"

#include "platform/Images.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QResource>
#include <QSaveFile>

#include <cstring>
#include <memory>

namespace {
constexpr char magic[4] = {'K', 'R', 'S', '2'};
constexpr qint64 headerSize = sizeof(magic) + 3 * sizeof(qint32);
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
    // A drawing built into the program is named by its stored bytes, which need no unpacking.
    QByteArray bytes;
    if (const QResource resource(path); resource.isValid() && resource.data())
        bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                        qsizetype(resource.size()));
    else if (QFile file(path); file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    else
        return {};
    const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex();
    return QDir(m_folder).filePath(QStringLiteral("%1-%2x%3.raster")
                                       .arg(QString::fromLatin1(hash))
                                       .arg(size.width())
                                       .arg(size.height()));
}

QImage RasterCache::read(const QString& entry, QSize size) const
{
    // The pixels are mapped, not copied: the picture reads them straight from the file.
    auto file = std::make_unique<QFile>(entry);
    const qint64 pixels = qint64(size.width()) * size.height() * 4;
    if (!file->open(QIODevice::ReadOnly) || file->size() != headerSize + pixels)
        return {};
    uchar* mapped = file->map(0, headerSize + pixels);
    if (!mapped)
        return {};
    qint32 width = 0;
    qint32 height = 0;
    qint32 format = 0;
    QDataStream header(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), int(headerSize)));
    header.skipRawData(sizeof(magic));
    header >> width >> height >> format;
    if (std::memcmp(mapped, magic, sizeof(magic)) != 0 || width != size.width() || height != size.height() ||
        (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied))
        return {};
    // A change to the picture copies it first, since the mapping is read-only.
    return QImage(
        static_cast<const uchar*>(mapped + headerSize), width, height, width * 4, QImage::Format(format),
        [](void* owner) { delete static_cast<QFile*>(owner); }, file.release());
}

void RasterCache::write(const QString& entry, const QImage& image) const
{
    const QImage pixels = image.format() == QImage::Format_RGB32
                              ? image
                              : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
    out << qint32(pixels.width()) << qint32(pixels.height()) << qint32(pixels.format());
    out.writeRawData(reinterpret_cast<const char*>(pixels.constBits()), int(pixels.sizeInBytes()));
    file.commit();
}
