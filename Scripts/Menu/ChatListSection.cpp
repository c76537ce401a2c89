/*
 * Runs the menu's list of chats: opening the panel fills the rows from the store, and going back
 * empties them. A touch arrives as a row number and is resolved to the chat's record before
 * anything acts on it. The rows are a copy of the store's list, so a deletion must be followed by
 * a rebuild.
 */
#include "Scripts/Menu/ChatListSection.h"

#include "Scripts/Core/PreMessages.h"
#include "Scripts/Menu/EditChatPanel.h"
#include "Scripts/Messenger/Chat.h"

// m_rows takes the state from m_peers because `peers` has been moved from by then; m_peers must
// therefore be declared before m_rows.
ChatListSection::ChatListSection(Peers peers, QObject* parent)
    : QObject(parent), m_peers(std::move(peers)), m_rows(m_peers.main)
{
    // The mark follows the active chat whoever changes it.
    connect(&m_peers.main, &PhoneState::changed, this, [this] { UpdateChatPanels(); });
}

void ChatListSection::newChat()
{
    // No text and no confirming action are passed here, only what cancelling does.
    m_peers.popups.ShowPopup(QStringLiteral("newChatContact"), QStringLiteral("Neuer Chat"), {}, {},
                             [this] { m_peers.popups.PopupCancel(); });
}

void ChatListSection::fillChats()
{
    m_peers.popups.ShowPopup(QStringLiteral("newChats"), QStringLiteral("Chats füllen..."), {}, {},
                             [this] { m_peers.popups.PopupCancel(); });
}

void ChatListSection::editChats()
{
    m_peers.showMenu(QStringLiteral("AllChatPanel"), true);
    ShowAllChats();
}

void ChatListSection::back()
{
    m_peers.showMenu(QStringLiteral("AllChatPanel"), false);
    HideAllContacts();
}

void ChatListSection::select(int row)
{
    // A row outside the list gives no chat, and the active chat stays as it was.
    if (const ChatHistoryPtr chat = m_rows.chatAt(row))
        m_peers.main.set(&MainFields::active_chat, chat->ContactName);
    UpdateChatPanels();
}

// The question names the chat as it is called when the button is touched.
void ChatListSection::askDelete(int row)
{
    // The actions hold the record, not the row, so the right chat is deleted even if the rows
    // change while the question is open. Its name is read again at that moment, so a rename in
    // between is followed.
    const ChatHistoryPtr chat = m_rows.chatAt(row);
    if (!chat)
        return;
    PopupHost& popups = m_peers.popups;
    popups.ShowPopup(
        QStringLiteral("YNPopup"), QStringLiteral("Chat löschen"),
        QStringLiteral("Chat mit ") + chat->ContactName + QStringLiteral(" löschen?"),
        [this, chat] {
            m_peers.chat.DeleteChat(chat->ContactName);
            ResetAllChatContacts();
            m_peers.popups.PopupCancel();
        },
        [this] { m_peers.popups.PopupCancel(); });
}

void ChatListSection::edit(int row)
{
    if (const ChatHistoryPtr chat = m_rows.chatAt(row))
        m_peers.editor.open(chat);
}

void ChatListSection::ShowAllChats()
{
    m_rows.show(m_peers.preMessages.ChatList->items);
}

void ChatListSection::HideAllContacts()
{
    m_rows.clear();
}

void ChatListSection::ResetAllChatContacts()
{
    HideAllContacts();
    ShowAllChats();
}

void ChatListSection::UpdateChatPanels()
{
    // The phone state also changes while the panel is closed; there are no rows to refresh then.
    if (m_rows.built())
        m_rows.refresh();
}
