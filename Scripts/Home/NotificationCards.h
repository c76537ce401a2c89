#pragma once
// The notification cards on show, oldest first: at most one for messages and one for missed
// calls, as each new card takes the place of the one of its kind.

#include "Scripts/Classes/ChatHistory.h"
#include "Scripts/Core/Pictures/ShownPicture.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

class NotificationCards : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the notifications")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum class Kind { Chat, Call };
    struct Card {
        Kind kind;
        QString title;
        QString content;
        QString time;
        ChatHistoryPtr chat;  // the chat a chat card opens
        ShownPicture picture; // the chat's picture; null for the app's own icon
    };
    enum Role { NameRole = Qt::UserRole + 1, ChatRole, TitleRole, ContentRole, TimeRole, PictureRole };

    using QAbstractListModel::QAbstractListModel;

    void append(Card card);
    // Removes every card of that kind and gives how many there were.
    int remove(Kind kind);
    void clear();
    const Card* at(int row) const;
    const std::vector<Card>& cards() const { return m_cards; }
    // The card's name as the views know it: "chatPopup" or "callPopup".
    static QString nameOf(Kind kind);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    std::vector<Card> m_cards;
};
