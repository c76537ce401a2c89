/*
 * Keeps the cards in a vector and wraps each change in the begin and end calls that Qt views need
 * to stay in step. countChanged follows once the vector has settled, and only if the number of
 * cards changed. A card is not altered in place: a newer one is appended after the old one is
 * removed.
 */
#include "Scripts/Home/NotificationCards.h"

void NotificationCards::append(Card card)
{
    const int row = int(m_cards.size());
    beginInsertRows({}, row, row);
    m_cards.push_back(std::move(card));
    endInsertRows();
    emit countChanged();
}

int NotificationCards::remove(Kind kind)
{
    int removed = 0;
    // Going from the last row down, an erase shifts only rows that were already checked. Each
    // match is announced as its own range, since matches need not be neighbours.
    for (int row = int(m_cards.size()) - 1; row >= 0; --row) {
        if (m_cards[std::size_t(row)].kind != kind)
            continue;
        beginRemoveRows({}, row, row);
        m_cards.erase(m_cards.begin() + row);
        endRemoveRows();
        ++removed;
    }
    if (removed)
        emit countChanged();
    return removed;
}

void NotificationCards::clear()
{
    if (m_cards.empty())
        return;
    beginResetModel();
    m_cards.clear();
    endResetModel();
    emit countChanged();
}

const NotificationCards::Card* NotificationCards::at(int row) const
{
    // The pointer leads into the vector, so an append, remove or clear can leave it dangling; copy
    // what is needed before changing the cards.
    return row >= 0 && row < int(m_cards.size()) ? &m_cards[std::size_t(row)] : nullptr;
}

QString NotificationCards::nameOf(Kind kind)
{
    return kind == Kind::Chat ? QStringLiteral("chatPopup") : QStringLiteral("callPopup");
}

int NotificationCards::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_cards.size());
}

QVariant NotificationCards::data(const QModelIndex& index, int role) const
{
    // Bounds the row before the vector is read, so a stale index gets an empty value.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Card& card = m_cards[std::size_t(index.row())];
    switch (role) {
    case NameRole:
        return nameOf(card.kind);
    case ChatRole:
        return card.chat ? card.chat->ContactName : QString();
    case TitleRole:
        return card.title;
    case ContentRole:
        return card.content;
    case TimeRole:
        return card.time;
    case PictureRole:
        return QVariant::fromValue(card.picture);
    default:
        return {};
    }
}

QHash<int, QByteArray> NotificationCards::roleNames() const
{
    return {{NameRole, "name"},       {ChatRole, "chatName"}, {TitleRole, "title"},
            {ContentRole, "content"}, {TimeRole, "time"},     {PictureRole, "picture"}};
}
