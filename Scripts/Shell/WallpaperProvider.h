#pragma once
// Draws the backgrounds for the views: preset wallpapers, the picked wallpaper file and the
// recorder's pictures at the size they are shown, and each wallpaper's blurred version, made
// once and kept. The drawn artwork is kept on disk too, so that a start shows the wallpaper
// without drawing it again.

#include "platform/RasterCache.h"

#include <QHash>
#include <QMutex>
#include <QQuickImageProvider>
#include <QSize>

class WallpaperProvider : public QQuickImageProvider {
public:
    // `cacheFolder` keeps the drawn artwork between runs; empty keeps none.
    explicit WallpaperProvider(QSize screenSize, const QString& cacheFolder = {});

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QImage sharp(const QString& id, QSize bound) const;
    QImage blurredVersion(const QString& id);

    QSize m_screen;
    RasterCache m_art;
    QMutex m_lock;
    QHash<QString, QImage> m_blurred;
};
