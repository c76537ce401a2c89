/*
 * Computes the upright box of a picture and the address of its round version.
 */
#include "Scripts/Core/Pictures/ShownPicture.h"

#include "Scripts/Classes/ImageRotator.h"

#include <QUrlQuery>

QSizeF ShownPicture::boxAtWidth(double width) const
{
    if (size.isEmpty())
        return {};
    // At width 200, a 400 by 300 picture becomes 200 by 150 before the turn. The empty-size check
    // above prevents division by zero.
    const QSizeF scaled(width, width * size.height() / size.width());
    return ImageRotator::GetRotatedSize(scaled, turn);
}

QUrl ShownPicture::rounded() const
{
    if (source.isEmpty())
        return {};
    QUrl round = source;
    QUrlQuery query(round);
    query.addQueryItem(QStringLiteral("round"), QStringLiteral("1"));
    round.setQuery(query);
    return round;
}
