#include "Scripts/Messenger/ChatListModel.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/Pictures.h"

#include <QRegularExpression>

QString ChatListModel::preview(const ChatHistory& chat)
{
    if (chat.isEmpty || chat.history.empty())
        return {};
    // A starting message outside the chat shows the nearest one.
    const int at = std::clamp(chat.startingMsg, 0, int(chat.history.size()) - 1);
    const ChatMessage& msg = chat.history[std::size_t(at)];
    const QString you = msg.state == words::out ? QStringLiteral("Du: ") : QString();
    if (msg.style.isEmpty())
        return {};
    if (msg.style == words::text) {
        static const QRegularExpression tag(QStringLiteral("<sprite index=\"\\d+\">"));
        if (msg.message.contains(tag))
            return you + QStringLiteral("Emoji");
        QString text = msg.message;
        if (text.size() > 10) {
            // Ten units, but never half of a character that takes two.
            int cut = 10;
            if (text.at(cut - 1).isHighSurrogate())
                --cut;
            text = text.left(cut) + QStringLiteral("...");
        }
        return you + text;
    }
    if (msg.style == words::voice)
        return you + QStringLiteral("Sprachnachricht");
    if (msg.style == words::picture)
        return you + QStringLiteral("Bild");
    return msg.message;
}

void ChatListModel::rebuild(const std::vector<ChatHistoryPtr>& chats, const QStringList& hidden)
{
    beginResetModel();
    m_chats.clear();
    for (const ChatHistoryPtr& chat : chats)
        if (!hidden.contains(chat->ContactName))
            m_chats.push_back(chat);
    endResetModel();
    setMenu(false, {});
}

void ChatListModel::clear()
{
    beginResetModel();
    m_chats.clear();
    endResetModel();
}

ChatHistoryPtr ChatListModel::chat(const QString& name) const
{
    for (const ChatHistoryPtr& chat : m_chats)
        if (chat->ContactName == name)
            return chat;
    return {};
}

void ChatListModel::setMenu(bool active, const QString& name)
{
    m_menuFor = active ? name : QString();
    emit menuChanged();
}

void ChatListModel::setConfirm(const QString& name)
{
    m_confirmFor = name;
    emit menuChanged();
}

int ChatListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_chats.size());
}

QVariant ChatListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ChatHistory& chat = *m_chats[std::size_t(index.row())];
    if (role == NameRole)
        return chat.ContactName;
    if (role == PreviewRole)
        return preview(chat);
    if (role == AvatarRole)
        return QVariant::fromValue(m_pictures ? m_pictures->LoadChatProfilePicture(chat) : ShownPicture{});
    return {};
}

QHash<int, QByteArray> ChatListModel::roleNames() const
{
    return {{NameRole, "name"}, {PreviewRole, "preview"}, {AvatarRole, "avatar"}};
}
