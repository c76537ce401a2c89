#pragma once
// Hands the views the store's pictures: the decoded ones of the cache, a message picture read
// straight from its file, the built-in and default pictures and the picker's preview.

#include "Scripts/Core/Pictures/PictureCache.h"

#include <QQuickImageProvider>

#include <memory>

class PictureProvider : public QQuickImageProvider {
public:
    static const QString host; // "pictures", as in image://pictures/...

    PictureProvider(std::shared_ptr<const PictureCache> cache, QSize messageBound);

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    // The addresses the provider answers; `version` makes a changed picture a new address.
    static QUrl cached(PictureCache::Group group, const QString& key, quint64 version);
    static QUrl file(const QString& path, const QString& version);
    static QUrl generic(int index);
    static QUrl defaultPicture();

private:
    QImage picture(const QString& id, QSize requested) const;

    std::shared_ptr<const PictureCache> m_cache;
    QSize m_messageBound;
};
