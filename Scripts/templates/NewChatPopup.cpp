/*
 * Holds the name and the random switch of a chat to be made and, on Yes, turns them into a chat in
 * the store. CreateChatContact asks nameRefusal first, and a refusal shows its text and leaves the
 * popup open with nothing stored. Otherwise the chat is filled, appended, made active and opened
 * in the editor, and the popup closes last.
 */
#include "Scripts/templates/NewChatPopup.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/PreMessages.h"
#include "Scripts/Core/Tooltip.h"
#include "Scripts/templates/ChatEditing.h"
#include "platform/Log.h"

NewChatPopup::NewChatPopup(Peers peers, QObject* parent) : MenuPopup(parent), m_peers(std::move(peers)) {}

void NewChatPopup::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit changed();
}

void NewChatPopup::setRandomChat(bool on)
{
    if (m_randomChat == on)
        return;
    m_randomChat = on;
    emit changed();
}

// Only the exactly empty name is empty, and only the exactly equal name is taken: a chat's
// name is its key, compared as it stands.
QString NewChatPopup::nameRefusal(const std::vector<ChatHistoryPtr>& chats, const QString& name,
                                  const ChatHistory* self)
{
    if (name.isEmpty())
        return QStringLiteral("Bitte Namen angeben!");
    for (const ChatHistoryPtr& other : chats) {
        if (other.get() != self && other->ContactName == name)
            return QStringLiteral("Chat mit ") + name + QStringLiteral(" existert bereits!");
    }
    return {};
}

void NewChatPopup::CreateChatContact()
{
    SerializableChatHistory& store = *m_peers.preMessages.ChatList;
    // No `self` is passed, so each stored chat counts as another one.
    if (const QString refusal = nameRefusal(store.items, m_name); !refusal.isEmpty()) {
        m_peers.tooltip.Show(refusal, false);
        // A taken name is logged as well.
        if (!m_name.isEmpty())
            logs::message(refusal);
        return;
    }
    auto chat = std::make_shared<ChatHistory>();
    chat->ContactName = m_name;
    if (m_randomChat) {
        // The generator's chat replaces the one made above, which serves here to hand over the
        // name.
        chat = m_peers.preMessages.MakeRandomMessageList(*chat);
    } else {
        for (int i = 1; i <= 3; ++i) {
            ChatMessage message;
            message.message = QStringLiteral("Nachricht %1").arg(i);
            message.state = words::out;
            message.style = words::text;
            message.msgTime = QStringLiteral("00:00");
            message.timeColor = words::white;
            chat->history.push_back(message);
        }
    }
    // The index of the last message: the three sample messages give 2. The cast comes before the
    // subtraction, so an empty history gives -1, which max lifts to 0, and not a huge unsigned
    // number.
    chat->startingMsg = std::max(0, int(chat->history.size()) - 1);
    store.items.push_back(chat);
    m_peers.main.set(&MainFields::active_chat, chat->ContactName);
    m_peers.editor.open(chat);
    if (m_peers.close)
        m_peers.close();
}
