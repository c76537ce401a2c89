#pragma once
// The call list's days: the eight day groups from today to last week and their labels, and the
// generators' word for a drawn day.

#include <QString>

#include <array>

namespace callDays {
inline constexpr int count = 8;
// The generators' input for a day drawn from 0 to 6.
inline constexpr int randomDay = 8;

inline QString label(int daysAgo)
{
    switch (daysAgo) {
    case 0:
        return QStringLiteral("Heute");
    case 1:
        return QStringLiteral("Gestern");
    case 7:
        return QStringLiteral("letzte Woche");
    default:
        return daysAgo > 1 && daysAgo < 7 ? QStringLiteral("vor %1 Tagen").arg(daysAgo) : QString();
    }
}
} // namespace callDays
