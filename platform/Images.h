#pragma once
// Picture decoding: SVG artwork drawn at the size it is shown, without banding, and photo files
// decoded no larger than they are shown, unturned.

#include <QImage>
#include <QSize>
#include <QString>

namespace images {
// Draws an SVG file to fill `size`, keeping its proportions and cropping the overflow, with a
// 16-bit pipeline and dithering down to 8 bits; a drawing that covers every pixel comes out
// opaque.
QImage renderSvg(const QString& path, QSize size);
// The middle `window` of the same drawing made to fill `drawnAt`: only what shows is drawn.
QImage renderSvgWindow(const QString& path, QSize drawnAt, QSize window);
// Decodes a picture file so that it fits within `bound` (keeping its proportions); a smaller
// picture keeps its own size. An SVG file is drawn at that size.
QImage decodeScaled(const QString& path, QSize bound);
// The same for a picture file's bytes already read.
QImage decodeScaled(const QByteArray& bytes, QSize bound);
// The picture's own size from its header, or an invalid size.
QSize imageSize(const QString& path);
} // namespace images
