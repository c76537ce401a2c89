#include "Scripts/Core/Pictures/ShownPicture.h"

#include "Scripts/Classes/ImageRotator.h"

QSizeF ShownPicture::boxAtWidth(double width) const
{
    if (size.isEmpty())
        return {};
    const QSizeF scaled(width, width * size.height() / size.width());
    return ImageRotator::GetRotatedSize(scaled, turn);
}
