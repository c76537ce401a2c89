#pragma once
// The rows of a picture bundle in the message editor: one per picture, in bundle order, each
// turned by its own orientation word. A picture that cannot be read keeps its row, shown as a
// placeholder, so that it can still be deleted.

#include "Scripts/Core/Pictures/ShownPicture.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

class BundleRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the message editor")
public:
    enum Role { NameRole = Qt::UserRole + 1, PictureRole, ReadableRole };
    struct Entry {
        QString name;
        ShownPicture picture;
    };

    using QAbstractListModel::QAbstractListModel;

    void show(QList<Entry> entries);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QList<Entry> m_entries;
};
