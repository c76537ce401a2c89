#pragma once
// Draws the backgrounds for the views: preset wallpapers, the picked wallpaper file and the
// recorder's pictures at the size they are shown, and each wallpaper's blurred version, made
// once and kept.

#include <QHash>
#include <QMutex>
#include <QQuickImageProvider>
#include <QSize>

class WallpaperProvider : public QQuickImageProvider {
public:
    explicit WallpaperProvider(QSize screenSize);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QImage sharp(const QString& id, QSize bound) const;
    QImage blurredVersion(const QString& id);

    QSize m_screen;
    QMutex m_lock;
    QHash<QString, QImage> m_blurred;
};
