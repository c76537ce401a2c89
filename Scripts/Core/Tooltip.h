#pragma once
// The message box: the one way of telling the operator that something succeeded or failed.
// Each Show adds a box with a question or exclamation mark that leaves by itself.

#include "platform/Clock.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <deque>

class Tooltip : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
public:
    enum Role { TipRole = Qt::UserRole + 1, QuestionRole, LifetimeRole };
    static constexpr int lifetimeMs = 3000;

    explicit Tooltip(Clock& clock, QObject* parent = nullptr);

    Q_INVOKABLE void Show(const QString& tip, bool question);
    // What the operator is told whenever the profile could not be written.
    static QString saveFailed() { return QStringLiteral("Speichern fehlgeschlagen!"); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    struct Box {
        quint64 id;
        QString tip;
        bool question;
    };
    void remove(quint64 id);

    Clock& m_clock;
    std::deque<Box> m_boxes;
    quint64 m_nextId = 0;
};
