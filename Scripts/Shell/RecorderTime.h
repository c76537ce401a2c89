#pragma once
// The recorder's time counter: hours, minutes and seconds that carry as a clock does and wrap to
// zero when the hours reach 99, written as "hh:mm:ss".

#include <QString>

struct RecorderTime {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    // Carries a full minute and hour, wraps at 99 hours and gives the text.
    QString carry();
    // Adds one to, or takes one from, "hour", "minute" or "second"; taking stops at 0.
    void step(const QString& part, bool up);

    static QString text(int hours, int minutes, int seconds);
    static inline const QString zero = QStringLiteral("00:00:00");
};
