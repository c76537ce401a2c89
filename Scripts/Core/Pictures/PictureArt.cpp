/*
 * Supplies pictures that need no file of the user's: numbered SVG resources, a figure painted in
 * code that also stands in for a number without a resource, and a plain gradient, with an unusable
 * size replaced before anything is drawn.
 */
#include "Scripts/Core/Pictures/PictureArt.h"

#include "platform/Images.h"

#include <QFile>
#include <QPainter>
#include <QRadialGradient>

namespace pictureArt {

namespace {
constexpr int builtIn = 12;
QSize orDefault(QSize size)
{
    return size.isValid() && !size.isEmpty() ? size : QSize(256, 256);
}
} // namespace

int genericCount()
{
    return builtIn;
}

QString genericPath(int index)
{
    return QStringLiteral(":/images/generic/generic-%1.svg").arg(index);
}

QImage generic(int index, QSize size)
{
    // Valid indexes run from 0 to 11. The size is passed on unchanged because defaultAvatar
    // replaces an empty one itself.
    if (index < 0 || index >= builtIn || !QFile::exists(genericPath(index)))
        return defaultAvatar(size);
    return images::renderSvg(genericPath(index), orDefault(size));
}

QImage defaultAvatar(QSize size)
{
    // The shorter edge sets the square, so a request for 300 by 200 gives 200 by 200.
    const int side = std::min(orDefault(size).width(), orDefault(size).height());
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRadialGradient ground(side * 0.3, side * 0.25, side * 1.1);
    ground.setColorAt(0, QColor(214, 218, 224));
    ground.setColorAt(1, QColor(156, 163, 173));
    painter.fillRect(image.rect(), ground);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(244, 245, 247, 230));
    const double head = side * 0.34;
    painter.drawEllipse(QRectF((side - head) / 2, side * 0.2, head, head));
    const double shoulders = side * 0.72;
    // At side 200 this ellipse starts at 120 and is 124 high, so it ends at 244 and the image edge
    // cuts it into shoulders.
    painter.drawEllipse(QRectF((side - shoulders) / 2, side * 0.6, shoulders, side * 0.62));
    return image;
}

QImage placeholder(QSize size)
{
    const QSize shown = orDefault(size);
    QImage image(shown, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient ground(0, 0, 0, shown.height());
    ground.setColorAt(0, QColor(206, 209, 214));
    ground.setColorAt(1, QColor(184, 188, 195));
    painter.fillRect(image.rect(), ground);
    return image;
}

} // namespace pictureArt
