#pragma once
// The chats of the profile as the Chat section shows them: its three buttons (a new chat,
// generated chats, the list) and the list panel, where a chat is made active, deleted after
// asking, or opened in the chat editor. Everything works on the live chat store; nothing here
// saves the profile.

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Menu/AllChatsModel.h"
#include "Scripts/Menu/PopupHost.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

class Chat;
class EditChatPanel;
class PreMessages;

class ChatListSection : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
    Q_PROPERTY(AllChatsModel* rows READ rows CONSTANT)
public:
    struct Peers {
        PhoneState& main;
        PreMessages& preMessages;
        Chat& chat;
        PopupHost& popups;
        EditChatPanel& editor;
        std::function<void(const QString&, bool)> showMenu;
    };
    explicit ChatListSection(Peers peers, QObject* parent = nullptr);

    AllChatsModel* rows() { return &m_rows; }

    // The Chat section's buttons.
    Q_INVOKABLE void newChat();
    Q_INVOKABLE void fillChats();
    Q_INVOKABLE void editChats();
    // The list's own back button.
    Q_INVOKABLE void back();

    // A row's three buttons.
    Q_INVOKABLE void select(int row);
    Q_INVOKABLE void askDelete(int row);
    Q_INVOKABLE void edit(int row);

    void ShowAllChats();
    void HideAllContacts();
    void ResetAllChatContacts();
    void UpdateChatPanels();

private:
    Peers m_peers;
    AllChatsModel m_rows;
};
