#pragma once
// The home screen's nineteen apps, once: their names, labels, looks, switches and badges.

#include "Scripts/DataPersistance/Data/MainFields.h"

#include <QColor>
#include <QString>

#include <vector>

struct AppEntry {
    enum class Badge { None, Calls, Messages, Mails };

    const char* objectName; // "ABPhone", ...
    QString label;
    QColor top, bottom;       // the icon's gradient
    QString glyph;            // an icon-font code point
    bool MainFields::*toggle; // null for the four apps that are always there
    Badge badge;
};

namespace apps {
// The fixed four first, in the order of the bottom row, then the optional ones.
const std::vector<AppEntry>& table();
} // namespace apps
