/*
 * Turns pictures by inverse mapping over a flat pixel array whose row 0 is the bottom row.
 * RotateImage fills that array, lets rotateSquare turn it, and flips the rows back on writing.
 * Both flips belong together: with y pointing up, a positive angle runs counter-clockwise.
 * GetRotatedSize is plain geometry and shares nothing with the other functions.
 */
#include "Scripts/Classes/ImageRotator.h"

#include <cmath>
#include <numbers>

namespace ImageRotator {

namespace {
std::vector<QRgb> bottomUpPixels(const QImage& image)
{
    const int w = image.width();
    const int h = image.height();
    std::vector<QRgb> pixels(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        // The cast needs 32-bit pixels, which RotateImage ensures by converting to ARGB32 first.
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(h - 1 - y));
        std::copy(line, line + w, pixels.begin() + std::ptrdiff_t(y) * w);
    }
    return pixels;
}
} // namespace

QSizeF GetRotatedSize(QSizeF originalSize, double angle)
{
    const double a = angle * std::numbers::pi / 180.0;
    // A quarter turn must swap the sides exactly, not within rounding.
    const auto exact = [](double v) { return v < 1e-12 ? 0.0 : v > 1 - 1e-12 ? 1.0 : v; };
    const double c = exact(std::abs(std::cos(a)));
    const double s = exact(std::abs(std::sin(a)));
    const double w = originalSize.width();
    const double h = originalSize.height();
    // A size of 100 x 50 at 90 degrees has c = 0 and s = 1, which gives 50 x 100.
    return {w * c + h * s, w * s + h * c};
}

std::vector<QRgb> rotateSquare(const std::vector<QRgb>& arr, double pea, const QImage& originTexture)
{
    const double s = std::sin(pea);
    const double c = std::cos(pea);
    const int width = originTexture.width();
    const int height = originTexture.height();
    const int w2 = width / 2;
    const int h2 = height / 2;
    std::vector<QRgb> result = arr;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            QRgb& pixel = result[std::size_t(y) * std::size_t(width) + std::size_t(x)];
            pixel = qRgba(0, 0, 0, 0);
            // Each target pixel looks up its source, so the turn leaves no holes. In a 4 x 4
            // picture at 90 degrees, target (0, 2) gives sy = 2 + 2 = 4, which is outside, so it
            // stays transparent.
            const int sx = int(c * (x - w2) + s * (y - h2) + w2);
            const int sy = int(c * (y - h2) - s * (x - w2) + h2);
            if (sx >= 0 && sx < width && sy >= 0 && sy < height)
                pixel = arr[std::size_t(sy) * std::size_t(width) + std::size_t(sx)];
        }
    }
    return result;
}

QImage RotateImage(const QImage& originTexture, int angle)
{
    const QImage source = originTexture.convertToFormat(QImage::Format_ARGB32);
    const double radians = angle * 0.017453292519943295;
    const std::vector<QRgb> turned = rotateSquare(bottomUpPixels(source), radians, source);
    QImage result(source.size(), QImage::Format_ARGB32);
    const int w = source.width();
    const int h = source.height();
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(h - 1 - y));
        std::copy(turned.begin() + std::ptrdiff_t(y) * w, turned.begin() + std::ptrdiff_t(y + 1) * w, line);
    }
    return result;
}

} // namespace ImageRotator
