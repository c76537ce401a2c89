#pragma once
// The rows of the call list as last built: a label row for each day that has calls, then that
// day's calls, newest first. A ListView makes only the rows in view.

#include "Scripts/Classes/Call.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <vector>

struct SerializableCallList;

class CallListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the call list")
    Q_PROPERTY(bool lightRows READ lightRows NOTIFY rebuilt)
public:
    enum Role { IsLabelRole = Qt::UserRole + 1, TextRole, StateIconRole };

    using QAbstractListModel::QAbstractListModel;

    // `days` are the eight day groups in their fixed order; `lightRows` picks the light skin's rows.
    void rebuild(const std::vector<const SerializableCallList*>& days, bool lightRows);
    void clear();

    bool lightRows() const { return m_lightRows; }
    // The call of a call row, or null for a label row or a row out of range.
    CallPtr call(int row) const;
    // The state icon's name for a call state: "incoming", "outgoing", "missed", "outgoingMissed",
    // or "" for a state outside the four.
    static QString stateIcon(const QString& callState);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void rebuilt();

private:
    struct Row {
        QString label; // empty for a call row
        CallPtr call;
    };
    std::vector<Row> m_rows;
    bool m_lightRows = false;
};
