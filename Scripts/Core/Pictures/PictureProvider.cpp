#include "Scripts/Core/Pictures/PictureProvider.h"

#include "Scripts/Core/Pictures/PictureArt.h"
#include "platform/Images.h"

#include <QPainter>
#include <QPainterPath>

const QString PictureProvider::host = QStringLiteral("pictures");

namespace {
using Group = PictureCache::Group;
const char* const groupNames[] = {"contacts", "caller", "chats", "big", "messages", "preview"};

QString encoded(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}
} // namespace

PictureProvider::PictureProvider(std::shared_ptr<const PictureCache> cache, QSize messageBound)
    : QQuickImageProvider(QQuickImageProvider::Image), m_cache(std::move(cache)), m_messageBound(messageBound)
{
}

QUrl PictureProvider::cached(Group group, const QString& key, quint64 version)
{
    return QUrl(
        QStringLiteral("image://%1/%2/%3?v=%4")
            .arg(host, QLatin1String(groupNames[int(group)]), encoded(key), QString::number(version)));
}

QUrl PictureProvider::file(const QString& path, const QString& version)
{
    return QUrl(QStringLiteral("image://%1/file/%2?v=%3").arg(host, encoded(path), version));
}

QUrl PictureProvider::generic(int index)
{
    return QUrl(QStringLiteral("image://%1/generic/%2").arg(host).arg(index));
}

QUrl PictureProvider::defaultPicture()
{
    return QUrl(QStringLiteral("image://%1/default").arg(host));
}

QImage PictureProvider::picture(const QString& id, QSize requested) const
{
    const QString kind = id.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('/'), 0, 0);
    // Qt hands over the address with letters beyond ASCII already decoded, and escapes only for
    // the delimiters, so the rest is read as UTF-8.
    const QString rest =
        QUrl::fromPercentEncoding(id.section(QLatin1Char('/'), 1).section(QLatin1Char('?'), 0, 0).toUtf8());
    if (kind == QLatin1String("generic"))
        return pictureArt::generic(rest.toInt(), requested);
    if (kind == QLatin1String("default"))
        return pictureArt::defaultAvatar(requested);
    if (kind == QLatin1String("file")) {
        const QImage image = images::decodeScaled(rest, m_messageBound);
        return image.isNull() ? pictureArt::placeholder(m_messageBound) : image;
    }
    for (int group = 0; group < int(std::size(groupNames)); ++group) {
        if (kind != QLatin1String(groupNames[group]))
            continue;
        // An address the view still holds after its picture went (a reload, a removed picture)
        // shows the neutral placeholder until the view takes the new address.
        const auto found = m_cache->find(Group(group), rest);
        return !found || found->image.isNull() ? pictureArt::placeholder(requested) : found->image;
    }
    return {};
}

namespace {
// The middle square of a picture inside a circle, transparent around it: a round avatar, made
// once per picture rather than masked at every frame.
QImage roundedSquare(const QImage& image)
{
    if (image.isNull())
        return image;
    const int side = std::min(image.width(), image.height());
    QImage round(side, side, QImage::Format_ARGB32_Premultiplied);
    round.fill(Qt::transparent);
    QPainter painter(&round);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(QRectF(0, 0, side, side));
    painter.setClipPath(circle);
    painter.drawImage(QPointF(-(image.width() - side) / 2.0, -(image.height() - side) / 2.0), image);
    return round;
}
} // namespace

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QImage image = picture(id, requestedSize);
    if (id.section(QLatin1Char('?'), 1).split(QLatin1Char('&')).contains(QLatin1String("round=1")))
        image = roundedSquare(image);
    if (size)
        *size = image.size();
    return image;
}
