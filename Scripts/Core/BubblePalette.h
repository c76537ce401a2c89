#pragma once
// The messenger's default bubble colours; entries 17 and 18 are those of a new profile's
// incoming and outgoing bubbles.

#include <QColor>
#include <QList>

namespace BubblePalette {
QList<QColor> defaults();
}
