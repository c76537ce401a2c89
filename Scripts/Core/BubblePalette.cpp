/*
 * Builds the list once, on the first call; callers get a copy, so changing it leaves the defaults
 * alone.
 */
#include "Scripts/Core/BubblePalette.h"

namespace BubblePalette {
QList<QColor> defaults()
{
    // Counting from 0, entry 17 is #3b3f46; a colour inserted earlier would shift it.
    static const QList<QColor> colors = {
        QColor("#e53935"), QColor("#d81b60"), QColor("#8e24aa"), QColor("#5e35b1"), QColor("#3949ab"),
        QColor("#1e88e5"), QColor("#039be5"), QColor("#00acc1"), QColor("#00897b"), QColor("#43a047"),
        QColor("#7cb342"), QColor("#c0ca33"), QColor("#fdd835"), QColor("#ffb300"), QColor("#fb8c00"),
        QColor("#f4511e"), QColor("#6d4c41"), QColor("#3b3f46"), QColor("#2f6fed"), QColor("#546e7a"),
        QColor("#e8eaed"), QColor("#dcf8c6"),
    };
    return colors;
}
} // namespace BubblePalette
