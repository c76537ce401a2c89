#pragma once
// The new-chat popup: a name, and whether the chat starts with a random conversation. Yes adds
// the chat to the store, makes it the active chat and opens it in the chat editor.

#include "Scripts/Classes/ChatHistory.h"
#include "Scripts/templates/MenuPopup.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

class ChatEditing;
class PhoneState;
class PreMessages;
class Tooltip;

class NewChatPopup : public MenuPopup {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the menu")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(bool randomChat READ randomChat WRITE setRandomChat NOTIFY changed)
public:
    struct Peers {
        PhoneState& main;
        PreMessages& preMessages;
        Tooltip& tooltip;
        ChatEditing& editor;
        std::function<void()> close;
    };
    explicit NewChatPopup(Peers peers, QObject* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    bool randomChat() const { return m_randomChat; }
    void setRandomChat(bool on);

    void confirm() override { CreateChatContact(); }
    void CreateChatContact();

    // Why a name cannot be a chat's, or "" when it can: it is empty, or another chat of the
    // store has it than `self`.
    static QString nameRefusal(const std::vector<ChatHistoryPtr>& chats, const QString& name,
                               const ChatHistory* self = nullptr);

signals:
    void changed();

private:
    Peers m_peers;
    QString m_name;
    bool m_randomChat = false;
};
