#pragma once
// Drawn artwork kept on disk between runs: a wallpaper drawn from its SVG at the screen's size
// costs a tenth of a second, reading its pixels back a few milliseconds. An entry is named by
// the drawing's own bytes and its size, so changed art or another screen never finds a stale
// one; a damaged entry is drawn again. Nothing of a profile is kept here.

#include <QImage>
#include <QSize>
#include <QString>

class RasterCache {
public:
    // Without a folder it keeps nothing and draws every time.
    explicit RasterCache(QString folder = {});

    // The SVG file drawn as `images::renderSvg` draws it.
    QImage svg(const QString& path, QSize size) const;

    static constexpr int keptEntries = 8;

private:
    QString entryPath(const QString& path, QSize size) const;
    QImage read(const QString& entry, QSize size) const;
    void write(const QString& entry, const QImage& image) const;

    QString m_folder;
};
