#pragma once
// The chat list: one row per chat of the profile that is not hidden on the phone, with the
// preview of the message the chat opens at, and the row whose menu is open.

#include "Scripts/Classes/ChatHistory.h"

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class Pictures;

class ChatListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the messenger")
    Q_PROPERTY(QString menuFor READ menuFor NOTIFY menuChanged)
    Q_PROPERTY(QString confirmFor READ confirmFor NOTIFY menuChanged)
public:
    enum Role { NameRole = Qt::UserRole + 1, PreviewRole, AvatarRole };

    using QAbstractListModel::QAbstractListModel;
    void setPictures(const Pictures* pictures) { m_pictures = pictures; }

    static QString preview(const ChatHistory& chat);

    void rebuild(const std::vector<ChatHistoryPtr>& chats, const QStringList& hidden);
    void clear();
    bool isEmpty() const { return m_chats.empty(); }
    ChatHistoryPtr chat(const QString& name) const;

    // The row menu (Edit and Delete) of one row at a time, and the confirmation of a hide.
    QString menuFor() const { return m_menuFor; }
    QString confirmFor() const { return m_confirmFor; }
    void setMenu(bool active, const QString& name);
    void setConfirm(const QString& name);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void menuChanged();

private:
    std::vector<ChatHistoryPtr> m_chats;
    const Pictures* m_pictures = nullptr;
    QString m_menuFor;
    QString m_confirmFor;
};
