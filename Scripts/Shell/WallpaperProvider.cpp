#include "Scripts/Shell/WallpaperProvider.h"

#include "Scripts/Shell/BackgroundHandler.h"
#include "Scripts/Shell/ParallelGaussianBlur.h"
#include "platform/Images.h"

#include <QUrl>

WallpaperProvider::WallpaperProvider(QSize screenSize, const QString& cacheFolder)
    : QQuickImageProvider(QQuickImageProvider::Image), m_screen(screenSize), m_art(cacheFolder)
{
}

QImage WallpaperProvider::sharp(const QString& id, QSize bound) const
{
    const QString kind = id.section(QLatin1Char('/'), 0, 0);
    const QString rest = id.section(QLatin1Char('/'), 1);
    if (kind == QLatin1String("preset")) {
        const QStringList presets = BackgroundHandler::backgroundImages();
        const int index =
            std::clamp(rest.section(QLatin1Char('/'), 0, 0).toInt(), 0, std::max(0, int(presets.size()) - 1));
        // "preset/N/WxH": the middle of the preset drawn at W x H, as large as the size asked for.
        const QStringList drawn = rest.section(QLatin1Char('/'), 1, 1).split(QLatin1Char('x'));
        if (drawn.size() == 2)
            return images::renderSvgWindow(presets.value(index), QSize(drawn[0].toInt(), drawn[1].toInt()),
                                           bound);
        return m_art.svg(presets.value(index), bound);
    }
    if (kind == QLatin1String("rekorder"))
        return m_art.svg(rest == QLatin1String("1") ? QStringLiteral(":/images/Rekorder/black.svg")
                                                    : QStringLiteral(":/images/Rekorder/red.svg"),
                         bound);
    if (kind == QLatin1String("file")) {
        // The view hands the address over partly decoded: letters beyond ASCII come as they are.
        const QString path = QUrl::fromPercentEncoding(rest.section(QLatin1Char('?'), 0, 0).toUtf8());
        // A turned picture stands the other way round, so either side may take the height.
        const int side = std::max(bound.width(), bound.height());
        return images::decodeScaled(path, QSize(side, side));
    }
    return {};
}

QImage WallpaperProvider::blurredVersion(const QString& id)
{
    QMutexLocker locker(&m_lock);
    if (auto found = m_blurred.constFind(id); found != m_blurred.constEnd())
        return *found;
    // Blurred at a quarter of the size: the same look at a sixteenth of the work.
    ParallelGaussianBlur blur;
    blur.Radial = 6;
    blur.Tex2D = sharp(id, m_screen / 4);
    blur.switchOn();
    if (blur.Tex2D.isNull())
        return {};
    if (m_blurred.size() >= 4)
        m_blurred.clear();
    m_blurred.insert(id, blur.Tex2D);
    return blur.Tex2D;
}

QImage WallpaperProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QImage image;
    if (id.startsWith(QLatin1String("blurred/")))
        image = blurredVersion(id.mid(8));
    else
        image = sharp(id, requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize : m_screen);
    if (size)
        *size = image.size();
    return image;
}
