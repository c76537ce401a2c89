/*
 * Turns counts and messages into the German words on the cards and in the missed-call box. The
 * functions hold no state, so a caller must raise its counter before asking for a title.
 */
#include "Scripts/Home/NotificationTexts.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/EmojiSheet.h"

namespace notes {

namespace {
constexpr int previewLength = 30;
} // namespace

QString preview(const ChatMessage& message)
{
    const QString& style = message.style;
    if (style == words::text) {
        const QString& text = message.message;
        // Length and cut are taken on the stored text, and only the result is converted for
        // display. A text of 29 characters is shown whole; from 30 on, the first 30 are followed
        // by dots.
        if (emoji::length(text) < previewLength)
            return emoji::toDisplay(text);
        return emoji::toDisplay(emoji::left(text, previewLength)) + QStringLiteral("...");
    }
    if (style == words::voice)
        return QStringLiteral("Sprachnachricht (") + calculateStringTime(message.time) + QLatin1Char(')');
    if (style == words::picture || style == words::pictureBundle)
        return QStringLiteral("Bild");
    return QStringLiteral("Neue Nachricht");
}

QString calculateStringTime(int time)
{
    if (time == 180)
        return QStringLiteral("03:00");
    if (time < 0 || time > 180)
        return QStringLiteral("00:00");
    // The range check above keeps the minutes to one digit, so the fixed leading zero gives two.
    // 65 seconds give 1 and 5, padded to "01:05".
    return QStringLiteral("0%1:%2").arg(time / 60).arg(time % 60, 2, 10, QLatin1Char('0'));
}

QString chatTitle(int unread, const QString& contactName)
{
    return unread >= 2 ? QStringLiteral("Neue Nachrichten (%1)").arg(unread) : contactName;
}

QString callTitle(int missed)
{
    return missed >= 2 ? QStringLiteral("Entgangene Anrufe (%1)").arg(missed)
                       : QStringLiteral("Entgangener Anruf");
}

QStringList missedCallLines(int missed, const QStringList& names, const QStringList& numbers)
{
    const QString count = QString::number(missed) + (missed < 2 ? QStringLiteral(" Verpasster Anruf")
                                                                : QStringLiteral(" Verpasste Anrufe"));
    // Calls are appended as they come in, so the last entry is the latest caller.
    const QString name = names.isEmpty() ? QString() : names.last();
    const QString more = missed == 1 ? (numbers.isEmpty() ? QString() : numbers.last())
                                     : QStringLiteral("+ %1 weitere").arg(missed - 1);
    return {count, name, more};
}

} // namespace notes
