#include "Scripts/Core/PhoneState.h"

QColor PhoneState::bubbleColor(int index) const
{
    // A stored index outside the palette shows the nearest colour it has.
    if (bubbleColors.isEmpty())
        return QColor(Qt::gray);
    return bubbleColors.at(std::clamp<qsizetype>(index, 0, bubbleColors.size() - 1));
}
