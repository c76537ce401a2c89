#include "Scripts/templates/TimeWheel.h"

#include <algorithm>
#include <cmath>

int TimeWheel::slotAt(double offset, double slotHeight, int count)
{
    if (count <= 0 || slotHeight <= 0)
        return -1;
    // Halfway between two slots the lower one wins: round halves down.
    const double slot = std::ceil(offset / slotHeight - 0.5);
    return std::clamp(int(slot), 0, count - 1);
}

QString TimeWheel::label(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}
