#pragma once
// The rows of the contact list: a letter row for each header and a panel for each contact, in
// the book's order, with what each panel shows: picture, texts, favourite number, its state of
// opening and its edit.

#include "Scripts/Classes/Contact.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

class ContactBook;

class ContactListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("part of the contact book")
public:
    enum Role {
        ObjectNameRole = Qt::UserRole + 1,
        LetterRole,
        NameRole,
        NumberRole,
        PictureRole,
        FavouriteRole,
        FavIndexRole,
        BigPictureRole,
        ExpandedRole,
        InfoShownRole,
        AnimatedRole,
        EditingRole,
    };

    explicit ContactListModel(const ContactBook& book, QObject* parent = nullptr);

    void rebuild(const std::vector<ContactPtr>& entries);
    void clear();
    ContactPtr contact(int row) const;
    int rowOf(const Contact* contact) const;
    // The row of that record draws itself again; the pictures of every row.
    void refresh(const ContactPtr& contact);
    void refreshPictures();
    void refreshAll();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    const ContactBook& m_book;
    std::vector<ContactPtr> m_entries;
};
