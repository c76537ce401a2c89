/*
 * Presents a chat's history to a list view without copying it: the model shares the history
 * pointer and reads each message when the view asks for it. The messages are changed from outside,
 * so appending or removing has to come just before the change and appended or removed just after
 * it. Edits that keep the number of rows are reported through changed and refresh.
 */
#include "Scripts/Menu/ChatMessageRows.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/EmojiSheet.h"

void ChatMessageRows::show(ChatHistoryPtr chat)
{
    beginResetModel();
    m_chat = std::move(chat);
    endResetModel();
}

void ChatMessageRows::appending()
{
    // The new row's index is the present count, so this has to run before the message is pushed:
    // with 3 messages it announces row 3.
    beginInsertRows({}, rowCount(), rowCount());
}

void ChatMessageRows::appended()
{
    endInsertRows();
}

void ChatMessageRows::removing(int row)
{
    beginRemoveRows({}, row, row);
}

void ChatMessageRows::removed()
{
    endRemoveRows();
}

void ChatMessageRows::changed(int row)
{
    if (row >= 0 && row < rowCount())
        emit dataChanged(index(row), index(row));
}

void ChatMessageRows::refresh()
{
    // An empty list would give -1 as its last row.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

QString ChatMessageRows::rowText(const ChatMessage& message)
{
    if (message.style == words::text)
        return emoji::toDisplay(message.message);
    if (message.style == words::voice)
        return QStringLiteral("Voicemessage %1 sek.").arg(message.time);
    if (message.style == words::picture)
        return QStringLiteral("Bild");
    if (message.style == words::pictureBundle)
        return QStringLiteral("Bilderbündel");
    if (message.style == words::date)
        return message.message;
    return QString();
}

QString ChatMessageRows::rowState(const ChatMessage& message)
{
    // A date row reports its style and ignores its stored state; EditChatPanel::flip relies on
    // this to leave dates alone.
    if (message.style == words::date)
        return words::date;
    if (message.style == words::text || message.style == words::voice || message.style == words::picture ||
        message.style == words::pictureBundle)
        return message.state;
    return QString();
}

int ChatMessageRows::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_chat)
        return 0;
    return int(m_chat->history.size());
}

QVariant ChatMessageRows::data(const QModelIndex& index, int role) const
{
    // Without a chat rowCount is 0, so every index fails this check and m_chat is not dereferenced
    // while null.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ChatMessage& message = m_chat->history[size_t(index.row())];
    switch (role) {
    case TextRole:
        return rowText(message);
    case StateRole:
        return rowState(message);
    case VisibleRole:
        // The start point is inclusive: with startingMsg 2, rows 0 to 2 are visible.
        return index.row() <= m_chat->startingMsg;
    default:
        return {};
    }
}

QHash<int, QByteArray> ChatMessageRows::roleNames() const
{
    return {{TextRole, "text"}, {StateRole, "side"}, {VisibleRole, "startVisible"}};
}
