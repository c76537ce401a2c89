/*
 * Loads pictures at a wanted size. SVG files are painted with 16 bits per channel in
 * renderSvgWindow and brought down to 8 by ditherTo8Bit, while other formats go through
 * QImageReader. Stored orientation is left unapplied in both decoding and imageSize, so the two
 * agree and turning is up to the caller.
 */
#include "platform/Images.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace images {

namespace {
// An 8x8 ordered-dither matrix: breaks the steps of a smooth gradient into fine noise.
constexpr int bayer[8][8] = {{0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
                             {12, 44, 4, 36, 14, 46, 6, 38}, {60, 28, 52, 20, 62, 30, 54, 22},
                             {3, 35, 11, 43, 1, 33, 9, 41},  {51, 19, 59, 27, 49, 17, 57, 25},
                             {15, 47, 7, 39, 13, 45, 5, 37}, {63, 31, 55, 23, 61, 29, 53, 21}};

QImage ditherTo8Bit(const QImage& deep)
{
    QImage out(deep.size(), QImage::Format_ARGB32_Premultiplied);
    int leastAlpha = 255;
    for (int y = 0; y < deep.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgba64*>(deep.constScanLine(y));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < deep.width(); ++x) {
            const int offset = bayer[y & 7][x & 7] * 4; // 0..252 in 16-bit units of one 8-bit step
            // The value 32832 is 128.25 steps of 256: offsets below 192, 48 cells of 64, give 128
            // and the other 16 give 129, which averages out right. The min is for 65535, which
            // could reach 256. One offset for all channels keeps colours from exceeding alpha, as
            // premultiplied pixels require.
            auto channel = [offset](quint16 v) { return std::min(255, (int(v) + offset) >> 8); };
            const QRgba64 p = in[x];
            const int alpha = channel(p.alpha());
            leastAlpha = std::min(leastAlpha, alpha);
            line[x] = qRgba(channel(p.red()), channel(p.green()), channel(p.blue()), alpha);
        }
    }
    // A drawing that covers every pixel is opaque: the screen then draws nothing beneath it.
    if (leastAlpha == 255)
        out.reinterpretAsFormat(QImage::Format_RGB32);
    return out;
}
} // namespace

QImage renderSvg(const QString& path, QSize size)
{
    return renderSvgWindow(path, size, size);
}

// drawnAt sets the scale and window cuts out the middle. A 100x50 view box drawn at 200x200 takes
// the scale max(2, 4)=4 and becomes 400x200, so a 200x200 window starts it at x=-100.
QImage renderSvgWindow(const QString& path, QSize drawnAt, QSize window)
{
    if (path.isEmpty())
        return {};
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || drawnAt.isEmpty() || window.isEmpty())
        return {};
    const QSizeF own = renderer.viewBoxF().size();
    const double scale = std::max(drawnAt.width() / own.width(), drawnAt.height() / own.height());
    const QSizeF drawn = own * scale;
    QImage deep(window, QImage::Format_RGBA64_Premultiplied);
    deep.fill(Qt::transparent);
    QPainter painter(&deep);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(
        &painter,
        QRectF(QPointF((window.width() - drawn.width()) / 2, (window.height() - drawn.height()) / 2), drawn));
    painter.end();
    return ditherTo8Bit(deep);
}

namespace {
QImage readScaled(QImageReader& reader, QSize bound)
{
    reader.setAutoTransform(false);
    const QSize own = reader.size();
    // Only ever shrinks: 4000x3000 within 1000x1000 becomes 1000x750. An empty bound or an unknown
    // size reads the picture at full size.
    if (own.isValid() && !bound.isEmpty() && (own.width() > bound.width() || own.height() > bound.height()))
        reader.setScaledSize(own.scaled(bound, Qt::KeepAspectRatio));
    return reader.read();
}
} // namespace

QImage decodeScaled(const QString& path, QSize bound)
{
    // Unlike other pictures, a drawing is also enlarged to the bound: 24x24 within 100x50 becomes
    // 50x50.
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return renderSvg(path, imageSize(path).scaled(bound, Qt::KeepAspectRatio));
    QImageReader reader(path);
    return readScaled(reader, bound);
}

QImage decodeScaled(const QByteArray& bytes, QSize bound)
{
    QBuffer buffer;
    // The data must be set before opening, as an open QBuffer refuses it.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return readScaled(reader, bound);
}

QSize imageSize(const QString& path)
{
    if (path.isEmpty())
        return {};
    if (path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(path);
        return renderer.isValid() ? renderer.viewBoxF().size().toSize() : QSize();
    }
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.size();
}

} // namespace images
