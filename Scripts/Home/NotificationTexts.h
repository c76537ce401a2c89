#pragma once
// The words on the notification cards: titles, the preview line of a message, the length of a
// voice message, and the missed-call box's lines.

#include "Scripts/Classes/ChatMessage.h"

#include <QString>
#include <QStringList>

namespace notes {

// The second line of a chat card for the message it announces, as it is shown: a text cut
// after 30 characters, a tag and a character of two units counting as one and never split.
QString preview(const ChatMessage& message);
// "01:15" for 75 seconds, up to "03:00"; a longer time reads "00:00".
QString calculateStringTime(int time);
// The chat card's title: the contact, or the count once there are two or more.
QString chatTitle(int unread, const QString& contactName);
QString callTitle(int missed);
// The missed-call box: the count, the last caller, and their number or how many others called.
QStringList missedCallLines(int missed, const QStringList& names, const QStringList& numbers);

} // namespace notes
