/*
 * Gives views a list of chats from its own copy of the record pointers. Name and active mark are
 * read from the record and the phone state on each request, so after a rename or a switch
 * refresh() is enough, while an added or deleted chat needs show() again.
 */
#include "Scripts/Menu/AllChatsModel.h"

#include "Scripts/Core/PhoneState.h"

AllChatsModel::AllChatsModel(const PhoneState& main, QObject* parent)
    : QAbstractListModel(parent), m_main(main)
{
}

void AllChatsModel::show(const std::vector<ChatHistoryPtr>& chats)
{
    beginResetModel();
    m_chats = chats;
    // Separate from the row count: a list shown with no chats still counts as built.
    m_built = true;
    endResetModel();
}

void AllChatsModel::clear()
{
    beginResetModel();
    m_chats.clear();
    m_built = false;
    endResetModel();
}

void AllChatsModel::refresh()
{
    // An empty list has no first or last index to announce. Naming no roles marks them all as
    // changed.
    if (!m_chats.empty())
        emit dataChanged(index(0), index(int(m_chats.size()) - 1));
}

ChatHistoryPtr AllChatsModel::chatAt(int row) const
{
    return row >= 0 && row < int(m_chats.size()) ? m_chats[size_t(row)] : nullptr;
}

int AllChatsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_chats.size());
}

QVariant AllChatsModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ChatHistory& chat = *m_chats[size_t(index.row())];
    switch (role) {
    case NameRole:
        return chat.ContactName;
    case ActiveRole:
        return chat.ContactName == m_main.active_chat;
    default:
        return {};
    }
}

QHash<int, QByteArray> AllChatsModel::roleNames() const
{
    return {{NameRole, "name"}, {ActiveRole, "active"}};
}
