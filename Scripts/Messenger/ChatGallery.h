#pragma once
// The chat's picture viewer: one page per picture the open chat already shows, opened at the
// touched picture; while it is open the operator's keys and the navigation bar are off, and the
// status bar is drawn for its black.

#include "Scripts/Classes/ChatHistory.h"
#include "Scripts/Core/Pictures/ShownPicture.h"

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

class Navigation;
class STBar;
class Pictures;
class PhoneState;

class ChatGallery : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the messenger")
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(int position READ position NOTIFY openChanged)
public:
    enum Role { LabelRole = Qt::UserRole + 1, PictureRole };

    ChatGallery(PhoneState& main, Navigation& navigation, STBar& statusBar, QObject* parent = nullptr);
    void attachPictures(const Pictures& pictures) { m_pictures = &pictures; }

    // The pages: every kept picture of the chat's messages up to the cursor, in the order the
    // pictures were kept (the chats' message order); a bundle's part k of message m is labelled
    // "m_k", a single picture "m".
    void getHistoryImages(const ChatHistory& history, int cursor);
    int GetHistoryImagePosition(int historyMsgInt) const;
    void openImageViewer(int position);
    void JumpToPosition(int index);
    // The page a swipe comes to rest on once the finger lets go: the one nearest to where the
    // pages stand, the earlier at exactly halfway. `contentX` is how far the pages are pushed
    // left of the first one.
    Q_INVOKABLE int SnapToPosition(qreal contentX, qreal pageWidth);
    Q_INVOKABLE void close();

    bool isOpen() const { return m_open; }
    int position() const { return m_position; }
    const QStringList& labels() const { return m_labels; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void openChanged();

private:
    PhoneState& m_main;
    Navigation& m_navigation;
    STBar& m_statusBar;
    const Pictures* m_pictures = nullptr;
    QStringList m_labels;
    QList<ShownPicture> m_pages;
    QStringList m_words; // each page's orientation word
    bool m_open = false;
    int m_position = 0;
};
