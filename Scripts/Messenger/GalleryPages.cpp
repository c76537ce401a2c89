/*
 * Finds the viewer page for a kept picture and returns its label together with a text for the log.
 * A key that contains the chat's own "chat_<name>_" prefix is read by its file name; any other key
 * is searched for in the messages' picture lists. Both ways compare the message index with the
 * cursor, so a picture not yet on show gets no label.
 */
#include "Scripts/Messenger/GalleryPages.h"

#include "Scripts/Classes/Words.h"

#include <QFileInfo>
#include <QStringList>

namespace {

std::optional<int> wholeNumber(const QString& text)
{
    bool ok = false;
    // The whole text has to be a number: "12" is accepted, "12a" is not.
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// Older pictures were kept under their full path, whose file name holds the chat and the
// message index: "chat_<name>_<m>", and "chat_<name>_<m>_<k>" for part k of a bundle.
GalleryPages::Lookup olderName(const QString& key, int cursor)
{
    // "chat_Anna_12" splits into three parts and gives label "12"; "chat_Anna_12_3" splits into
    // four and gives "12_3".
    const QStringList parts = QFileInfo(key).fileName().split(QLatin1Char('_'));
    const std::optional<int> m = parts.size() >= 3 ? wholeNumber(parts[2]) : std::nullopt;
    const std::optional<int> k = parts.size() == 4 ? wholeNumber(parts[3]) : std::nullopt;
    // Four parts need a number in the last one too, and five or more are turned down because k is
    // then unset.
    if (!m || (parts.size() != 3 && !k))
        return {std::nullopt, QStringLiteral("\nOlder picture name without a message index!")};
    const QString label = k ? QStringLiteral("%1_%2").arg(*m).arg(*k) : QString::number(*m);
    // The message at the cursor itself is already on show, so only a higher index is held back.
    if (*m > cursor)
        return {std::nullopt, QStringLiteral("\nOlder picture of MSG %1 not on show yet!").arg(*m)};
    return {label, QStringLiteral("\nOlder picture of MSG %1 is Page ").arg(*m) + label};
}

// The position of `key` among a message's comma list, each part trimmed; -1 when not there.
int partOf(const ChatMessage& message, const QString& key)
{
    // A single picture is simply a list of one. For "a, b" and key "b" the result is 1, the blank
    // being trimmed away.
    const QStringList parts = message.msgPicture.split(QLatin1Char(','));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].trimmed() == key.trimmed())
            return int(i);
    }
    return -1;
}

} // namespace

namespace GalleryPages {

Lookup find(const ChatHistory& history, int cursor, const QString& key)
{
    if (key.contains(QStringLiteral("chat_") + history.ContactName + QLatin1Char('_')))
        return olderName(key, cursor);
    const auto& messages = history.history;
    int i = 0;
    // Stops at the first message that lists the key; that message's style decides how the page is
    // found.
    while (i < int(messages.size()) && partOf(messages[std::size_t(i)], key) < 0)
        ++i;
    if (i == int(messages.size()))
        return {std::nullopt, QStringLiteral("\nNot in this Chat!")};
    const ChatMessage& message = messages[std::size_t(i)];
    const QString found =
        QStringLiteral("\nFound '%1' in MSG %2! MSG is %3").arg(key, QString::number(i), message.style);
    if (message.style == words::picture) {
        // The page goes to the message that shows the picture alone.
        int j = 0;
        // Here the entire field must equal the key, untrimmed, so a list holding the picture or a
        // stray blank doesn't match. j can therefore differ from i, and it is j that is held
        // against the cursor.
        while (j < int(messages.size()) && messages[std::size_t(j)].msgPicture != key)
            ++j;
        if (j == int(messages.size()))
            return {std::nullopt, found + QStringLiteral("\nNo MSG shows it alone!")};
        if (j > cursor)
            return {std::nullopt, found + QStringLiteral("\nNot on show yet!")};
        return {QString::number(j), found};
    }
    if (message.style == words::pictureBundle) {
        if (i > cursor)
            return {std::nullopt, found + QStringLiteral("\nNot on show yet!")};
        // Parts count from 0: key "c" in "a, b, c" of message 7 gives "7_2", as long as the cursor
        // is at least 7.
        return {QStringLiteral("%1_%2").arg(i).arg(partOf(message, key)), found};
    }
    return {std::nullopt, found + QStringLiteral("\nNo picture message!")};
}

} // namespace GalleryPages
