#pragma once
// The rows of the open chat window: the messages on show and the bubbles added during the take,
// with the typing indicator last. Rows are given newest first, for a list that grows upward
// from the input bar.

#include "Scripts/Classes/ChatMessage.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <deque>

class Pictures;

class ChatRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the chat window")
public:
    enum Role {
        StyleRole = Qt::UserRole + 1,
        IncomingRole,
        TextRole,
        TimeTextRole,
        TimeBrightRole,
        CurveRole,
        SecondsRole,
        PictureRole,
        OrientationRole,
        DeletedRole,
        FreshRole,
        CopyIndexRole,
        ShownRole,
        BundleRole,
        AmountRole,
    };

    struct Row {
        ChatMessage msg;
        int copyIndex = -1; // the message's index in the window's copy; -1 for the typing indicator
        bool deleted = false;
        bool fresh = false; // added during the take: it slides in
        bool typing = false;
    };

    using QAbstractListModel::QAbstractListModel;
    // Where the rows' pictures come from.
    void setPictures(const Pictures* pictures) { m_pictures = pictures; }

    void clear();
    // The rows of a window built anew, with the typing indicator below them while the contact
    // types: the contact may start typing before the chat is opened, and stops once a message of
    // theirs is announced on another screen.
    void assign(std::deque<Row> rows, bool typing);
    // Appends below the last message, above the typing indicator when one is on show.
    void append(Row row);
    void setTyping(bool on);
    bool typing() const { return !m_rows.empty() && m_rows.back().typing; }
    // The rows in the order they were built, oldest first.
    const std::deque<Row>& rows() const { return m_rows; }
    void markDeleted(std::size_t chronological);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The date pinned at the top of the history over the given rows (as given to the view): the
    // day they belong to, or none while one of them is a date row, so that the pin never lies
    // over another day's row; none, too, over no rows or over rows before the chat's first date.
    Q_INVOKABLE QString pinnedDate(const QList<int>& viewRows) const;

signals:
    // A bubble of the take or the typing indicator came in at the newest end, where the history
    // is to show it.
    void newestAdded();

private:
    int viewRow(std::size_t chronological) const { return int(m_rows.size() - 1 - chronological); }
    bool isRow(int view) const { return view >= 0 && view < int(m_rows.size()); }
    const Row& atView(int view) const { return m_rows[m_rows.size() - 1 - std::size_t(view)]; }
    // The text of the newest date row at or above the given row.
    QString dateAbove(int view) const;

    QVariant shown(const ChatMessage& m) const;
    static void logBundle(const ChatMessage& m);
    QVariant bundle(const ChatMessage& m) const;

    std::deque<Row> m_rows;
    const Pictures* m_pictures = nullptr;
};
