/*
 * Keeps the open boxes as list rows, oldest first, and removes each one when its own timer fires.
 */
#include "Scripts/Core/Tooltip.h"

#include "platform/Log.h"

Tooltip::Tooltip(Clock& clock, QObject* parent) : QAbstractListModel(parent), m_clock(clock) {}

void Tooltip::Show(const QString& tip, bool question)
{
    // The timer remembers an id because rows shift: with two boxes open, the second moves from row
    // 1 to row 0 when the first leaves.
    const quint64 id = m_nextId++;
    const int row = int(m_boxes.size());
    beginInsertRows({}, row, row);
    m_boxes.push_back({id, tip, question});
    endInsertRows();
    m_clock.singleShot(lifetimeMs, this, [this, id] { remove(id); });
    logs::message(tip);
}

void Tooltip::remove(quint64 id)
{
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes[i].id != id)
            continue;
        // Views need the row announced before the erase and confirmed after it, or their rows no
        // longer match m_boxes.
        beginRemoveRows({}, int(i), int(i));
        m_boxes.erase(m_boxes.begin() + std::ptrdiff_t(i));
        endRemoveRows();
        return;
    }
}

int Tooltip::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_boxes.size());
}

QVariant Tooltip::data(const QModelIndex& index, int role) const
{
    // Refuses invalid, foreign and outdated indexes before the row is used to reach into m_boxes,
    // which does not check its range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Box& box = m_boxes[std::size_t(index.row())];
    switch (role) {
    case TipRole:
        return box.tip;
    case QuestionRole:
        return box.question;
    case LifetimeRole:
        return lifetimeMs;
    default:
        return {};
    }
}

QHash<int, QByteArray> Tooltip::roleNames() const
{
    return {{TipRole, "tip"}, {QuestionRole, "question"}, {LifetimeRole, "lifetime"}};
}
