#pragma once
// The rows of the chat editor: one per message of the chat being edited, in history order,
// each with the text it shows, its side and whether it is visible when the chat opens. The rows
// are the history itself, so a change is told to the view row by row and a move keeps the
// list where it stands.

#include "Scripts/Classes/ChatHistory.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

class ChatMessageRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the chat editor")
public:
    enum Role { TextRole = Qt::UserRole + 1, StateRole, VisibleRole };

    using QAbstractListModel::QAbstractListModel;

    void show(ChatHistoryPtr chat);
    // A message is about to join the end of the history, and has; message `row` is about to
    // go, and has gone.
    void appending();
    void appended();
    void removing(int row);
    void removed();
    // Texts, sides or the start point changed, in one row or in all.
    void changed(int row);
    void refresh();

    // The text a row shows for a message, and its side: "in", "out", "date" or "" for the row's
    // own look.
    static QString rowText(const ChatMessage& message);
    static QString rowState(const ChatMessage& message);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    ChatHistoryPtr m_chat;
};
