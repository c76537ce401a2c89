#pragma once
// The messenger: the chat list with the chats hidden on the phone, and the chat window that
// plays one chat in a take.

#include "Scripts/Messenger/ChatListModel.h"
#include "Scripts/Messenger/ChatWindow.h"

#include "Scripts/Core/Skin.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class Chat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    Q_PROPERTY(bool listShown READ listShown NOTIFY screensChanged)
    Q_PROPERTY(ChatListModel* list READ list CONSTANT)
    Q_PROPERTY(ChatWindow* window READ window CONSTANT)
    Q_PROPERTY(QColor panelColor READ panelColor NOTIFY screensChanged)
    Q_PROPERTY(QColor fontColor READ fontColor NOTIFY screensChanged)
    Q_PROPERTY(QColor lastmsgFontColor READ lastmsgFontColor NOTIFY screensChanged)
    Q_PROPERTY(QColor historyBackgroundColor READ historyBackgroundColor NOTIFY screensChanged)
    Q_PROPERTY(Skin chatSkin READ chatSkin NOTIFY skinChanged)
public:
    explicit Chat(ChatWindow::Peers peers, QObject* parent = nullptr);

    ChatListModel* list() { return &m_list; }
    void attachPictures(Pictures& pictures);
    ChatWindow* window() { return &m_window; }

    // Which of the messenger's views is up, as the screen switch sets them.
    bool isActive = false;
    bool keyboardActive = false;
    bool chatWindow = false;
    bool chatMenu = true;
    void screensSet() { emit screensChanged(); }
    bool listShown() const { return isActive && chatMenu; }

    QStringList hiddenChats;

    void MakeChatContactList();
    void DestroyChatMenu();
    // A row of the list: its tap opens the chat unless it ended a long press.
    Q_INVOKABLE void openChat(const QString& name);
    Q_INVOKABLE void ShowChatContactMenu(bool show, const QString& name);
    Q_INVOKABLE void askToHide(const QString& name);
    Q_INVOKABLE void answerHide(bool yes);
    // Removes a chat from the store together with its picture files.
    void DeleteChat(const QString& contactName);

    QColor panelColor() const;
    QColor fontColor() const;
    QColor lastmsgFontColor() const;
    QColor historyBackgroundColor() const;
    // The skin the list's header draws with: the active one, whenever it changes.
    Skin chatSkin() const;

signals:
    void screensChanged();
    void skinChanged();

private:
    bool light() const;

    ChatWindow::Peers m_peers;
    Pictures* m_pictures = nullptr;
    ChatWindow m_window;
    ChatListModel m_list;
};
