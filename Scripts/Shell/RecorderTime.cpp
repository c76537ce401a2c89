/*
 * Keeps the counter in range and formats it; stepping a field does not carry, so a caller follows
 * it with the carry.
 */
#include "Scripts/Shell/RecorderTime.h"

QString RecorderTime::text(int hours, int minutes, int seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

QString RecorderTime::carry()
{
    // Seconds go first so that one overflow can ripple upwards: 00:59:60 becomes 01:00:00, and
    // 98:59:60 reaches 99 hours and wraps to 00:00:00.
    if (seconds >= 60) {
        seconds = 0;
        minutes += 1;
    }
    if (minutes >= 60) {
        minutes = 0;
        hours += 1;
    }
    if (hours >= 99)
        hours = minutes = seconds = 0;
    return text(hours, minutes, seconds);
}

void RecorderTime::step(const QString& part, bool up)
{
    int* field = part == QLatin1String("hour")     ? &hours
                 : part == QLatin1String("minute") ? &minutes
                 : part == QLatin1String("second") ? &seconds
                                                   : nullptr;
    if (!field)
        return;
    if (up)
        *field += 1;
    else if (*field > 0)
        *field -= 1;
}
