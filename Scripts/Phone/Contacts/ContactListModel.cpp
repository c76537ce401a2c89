/*
 * Feeds the contact list to a Qt view, one row for each record of the last rebuild. The model
 * shares the records but holds none of the state around them: data() asks the book for the edit,
 * the panel's state, the pictures and the favourites whenever a role is read. A change in one of
 * these therefore needs a refresh method's dataChanged, or a reset by rebuild or clear, to reach
 * rows already drawn.
 */
#include "Scripts/Phone/Contacts/ContactListModel.h"

#include "Scripts/Core/Pictures.h"
#include "Scripts/Phone/Contacts/ContactBook.h"
#include "Scripts/Phone/Contacts/ContactOrder.h"

ContactListModel::ContactListModel(const ContactBook& book, QObject* parent)
    : QAbstractListModel(parent), m_book(book)
{
}

void ContactListModel::rebuild(const std::vector<ContactPtr>& entries)
{
    beginResetModel();
    m_entries = entries;
    endResetModel();
}

void ContactListModel::clear()
{
    beginResetModel();
    m_entries.clear();
    endResetModel();
}

ContactPtr ContactListModel::contact(int row) const
{
    // An empty pointer stands for a row outside the list, so callers test it before use.
    if (row < 0 || row >= int(m_entries.size()))
        return {};
    return m_entries[std::size_t(row)];
}

int ContactListModel::rowOf(const Contact* contact) const
{
    // Matches by address, not by name: a new record that replaces an edited one is found only
    // after the next rebuild.
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].get() == contact)
            return int(i);
    return -1;
}

void ContactListModel::refresh(const ContactPtr& contact)
{
    if (const int row = rowOf(contact.get()); row >= 0)
        emit dataChanged(index(row), index(row));
}

void ContactListModel::refreshPictures()
{
    // With no entries the last row would be -1, which gives an invalid index.
    if (!m_entries.empty())
        emit dataChanged(index(0), index(int(m_entries.size()) - 1), {PictureRole});
}

void ContactListModel::refreshAll()
{
    if (!m_entries.empty())
        emit dataChanged(index(0), index(int(m_entries.size()) - 1));
}

int ContactListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant ContactListModel::data(const QModelIndex& index, int role) const
{
    // Turns away an index of another model, out of range or with a parent, so the row can be used
    // unchecked below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Contact& contact = *m_entries[std::size_t(index.row())];
    const bool letter = contactOrder::isHeader(contact.name);
    const ContactEditor& editor = m_book.editor();
    const bool editing = editor.isEnabledForEdit(&contact);
    const ContactPanels::State panel = m_book.panels().state(&contact);
    switch (role) {
    case ObjectNameRole:
        // Headers count as rows: for A, Anna, B, Bernd the names are Letter_A, Contact_1,
        // Letter_B, Contact_3.
        return (letter ? QStringLiteral("Letter_") + contact.name
                       : QStringLiteral("Contact_") + QString::number(index.row()));
    case LetterRole:
        return letter;
    case NameRole:
        return editing ? editor.name() : contact.name;
    case NumberRole:
        return editing ? editor.number() : contact.number;
    case PictureRole: {
        const Pictures& pictures = m_book.pictures();
        // Without a preview the edited row falls through to its stored picture; a header gets an
        // empty one.
        if (editing)
            if (ShownPicture preview = pictures.previewFor(ContactEditor::previewElement); !preview.isNull())
                return QVariant::fromValue(preview);
        return QVariant::fromValue(letter ? ShownPicture{} : pictures.LoadContactBookPreviewPicture(contact));
    }
    case FavouriteRole:
        return m_book.CheckFavourites(contact.name);
    case FavIndexRole: {
        // A name that is no favourite gives an empty text, not "-1".
        const int at = m_book.CheckFavourites(contact.name) ? m_book.checkFavouriteIndex(contact) : -1;
        return at < 0 ? QString() : QString::number(at);
    }
    case BigPictureRole:
        return contact.bigPicture;
    case ExpandedRole:
        return panel.expanded;
    case InfoShownRole:
        return panel.isOpen;
    case AnimatedRole:
        return panel.animated;
    case EditingRole:
        return editing;
    default:
        return {};
    }
}

QHash<int, QByteArray> ContactListModel::roleNames() const
{
    return {{ObjectNameRole, "rowName"},  {LetterRole, "letter"},         {NameRole, "name"},
            {NumberRole, "number"},       {PictureRole, "picture"},       {FavouriteRole, "favourite"},
            {FavIndexRole, "favIndex"},   {BigPictureRole, "bigPicture"}, {ExpandedRole, "expanded"},
            {InfoShownRole, "infoShown"}, {AnimatedRole, "animated"},     {EditingRole, "editing"}};
}
