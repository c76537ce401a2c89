/*
 * Flattens the day groups into one list of rows, each either a label or a call. rebuild() replaces
 * all rows at once, and data() tells the two kinds apart by whether the row's call is null.
 */
#include "Scripts/Phone/CallListModel.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/DataPersistance/SerializeableTypes/SerializableLists.h"
#include "Scripts/Phone/CallDays.h"

// The position in `days` is the number of days ago and picks the label. Two calls today and one at
// index 7 give five rows: a label and two calls, then a label and one call. Null or empty groups
// add nothing.
void CallListModel::rebuild(const std::vector<const SerializableCallList*>& days, bool lightRows)
{
    beginResetModel();
    m_rows.clear();
    m_lightRows = lightRows;
    for (size_t day = 0; day < days.size(); ++day) {
        if (!days[day] || days[day]->items.empty())
            continue;
        m_rows.push_back({callDays::label(int(day)), {}});
        for (const CallPtr& call : days[day]->items)
            m_rows.push_back({{}, call});
    }
    endResetModel();
    // Sent after the reset, so views read lightRows again once the new rows are in place.
    emit rebuilt();
}

void CallListModel::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

CallPtr CallListModel::call(int row) const
{
    if (row < 0 || row >= int(m_rows.size()))
        return {};
    return m_rows[size_t(row)].call;
}

QString CallListModel::stateIcon(const QString& callState)
{
    if (callState == words::incoming)
        return QStringLiteral("incoming");
    if (callState == words::outgoing)
        return QStringLiteral("outgoing");
    if (callState == words::missedIncoming)
        return QStringLiteral("missed");
    if (callState == words::missedOutgoing)
        return QStringLiteral("outgoingMissed");
    return {};
}

int CallListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant CallListModel::data(const QModelIndex& index, int role) const
{
    // Also keeps the row within m_rows, which is indexed unchecked below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows[size_t(index.row())];
    switch (role) {
    case IsLabelRole:
        return !row.call;
    case TextRole:
        return row.call ? row.call->name : row.label;
    case StateIconRole:
        return row.call ? stateIcon(row.call->callState) : QString();
    default:
        return {};
    }
}

QHash<int, QByteArray> CallListModel::roleNames() const
{
    // QML delegates bind to these names, so renaming one here means changing them too.
    return {{IsLabelRole, "isLabel"}, {TextRole, "text"}, {StateIconRole, "stateIcon"}};
}
