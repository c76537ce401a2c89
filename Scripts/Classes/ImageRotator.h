#pragma once
// Turns a picture about its centre into a picture of the same size, pixel by pixel.

#include <QImage>
#include <QRgb>
#include <QSizeF>

#include <vector>

namespace ImageRotator {
// The bounding box of a rectangle turned by `angle` degrees.
QSizeF GetRotatedSize(QSizeF originalSize, double angle);
// `angle` in degrees, counter-clockwise as seen on the screen.
QImage RotateImage(const QImage& originTexture, int angle);
// `arr` holds the pixels row by row from the bottom; `pea` is the angle in radians.
std::vector<QRgb> rotateSquare(const std::vector<QRgb>& arr, double pea, const QImage& originTexture);
} // namespace ImageRotator
