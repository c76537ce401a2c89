/*
 * Serves a list of named pictures to the message editor's view, replaced as a whole by show().
 */
#include "Scripts/templates/BundleRows.h"

void BundleRows::show(QList<Entry> entries)
{
    // The list must change between the begin and end of the reset, so that views drop their old
    // indexes before reading the new rows.
    beginResetModel();
    m_entries = std::move(entries);
    endResetModel();
}

int BundleRows::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant BundleRows::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const Entry& entry = m_entries[index.row()];
    switch (role) {
    case NameRole:
        return entry.name;
    case PictureRole:
        return QVariant::fromValue(entry.picture);
    // A null picture marks an unreadable file; the view learns of it through this role.
    case ReadableRole:
        return !entry.picture.isNull();
    default:
        return {};
    }
}

QHash<int, QByteArray> BundleRows::roleNames() const
{
    return {{NameRole, "name"}, {PictureRole, "picture"}, {ReadableRole, "readable"}};
}
