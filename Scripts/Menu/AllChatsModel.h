#pragma once
// The rows of the menu's chats list: one per chat of the store, in store order, each with its
// name and whether it is the active chat. A row holds its chat's record, so a rename shows in
// the row and the mark follows the record.

#include "Scripts/Classes/ChatHistory.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

class PhoneState;

class AllChatsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
public:
    enum Role { NameRole = Qt::UserRole + 1, ActiveRole };

    explicit AllChatsModel(const PhoneState& main, QObject* parent = nullptr);

    void show(const std::vector<ChatHistoryPtr>& chats);
    void clear();
    // Every row shows its record's name and mark as they are now.
    void refresh();
    bool built() const { return m_built; }
    ChatHistoryPtr chatAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    const PhoneState& m_main;
    std::vector<ChatHistoryPtr> m_chats;
    bool m_built = false;
};
