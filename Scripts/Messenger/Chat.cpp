#include "Scripts/Messenger/Chat.h"

#include "Scripts/Messenger/KeyboardControl.h"

#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/Core/Tooltip.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Shell/Navigation.h"
#include "platform/Log.h"

Chat::Chat(ChatWindow::Peers peers, QObject* parent) : QObject(parent), m_peers(peers), m_window(peers)
{
    connect(&m_peers.skinHandler, &SkinHandler::skinsChanged, this, &Chat::skinChanged);
}

void Chat::attachPictures(Pictures& pictures)
{
    m_pictures = &pictures;
    m_window.attachPictures(pictures);
    m_list.setPictures(&pictures);
}

bool Chat::light() const
{
    return m_peers.skinHandler.activeSkin() == 1;
}

QColor Chat::panelColor() const
{
    return light() ? QColor(220, 220, 220) : QColor(30, 30, 30);
}

QColor Chat::fontColor() const
{
    return light() ? QColor(115, 115, 115) : QColor(255, 255, 255);
}

QColor Chat::lastmsgFontColor() const
{
    return light() ? QColor(115, 115, 115, 200) : QColor(255, 255, 255, 200);
}

QColor Chat::historyBackgroundColor() const
{
    return light() ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

Skin Chat::chatSkin() const
{
    return m_peers.skinHandler.active_chatSkin;
}

void Chat::MakeChatContactList()
{
    m_list.rebuild(m_peers.store.gameData()->chats.ChatList->items, hiddenChats);
    emit screensChanged();
}

void Chat::DestroyChatMenu()
{
    if (m_list.isEmpty())
        return;
    m_list.clear();
}

void Chat::openChat(const QString& name)
{
    const ChatHistoryPtr chat = m_list.chat(name);
    if (!chat)
        return;
    m_peers.navigation.NavigationStateChange(QStringLiteral("Chatwindow"), chat);
    m_peers.screens.ShowMenu(QStringLiteral("Chatwindow"), true, chat);
    DestroyChatMenu();
    if (KeyboardControl* keyboard = m_window.keyboard())
        keyboard->setKeyboardColors();
}

void Chat::ShowChatContactMenu(bool show, const QString& name)
{
    m_list.setMenu(show, name);
}

void Chat::askToHide(const QString& name)
{
    m_list.setConfirm(name);
}

void Chat::answerHide(bool yes)
{
    const QString name = m_list.confirmFor();
    m_list.setConfirm({});
    ShowChatContactMenu(false, {});
    if (!yes || name.isEmpty())
        return;
    hiddenChats << name;
    logs::message(QStringLiteral("Added ") + name + QStringLiteral(" to HiddenChats"));
    DestroyChatMenu();
    MakeChatContactList();
    m_peers.tooltip.Show(QStringLiteral("Chatverlauf mit ") + name + QStringLiteral(" gelöscht!"), false);
}

void Chat::DeleteChat(const QString& contactName)
{
    auto& chats = m_peers.store.gameData()->chats.ChatList->items;
    const auto found = std::find_if(chats.begin(), chats.end(), [&](const ChatHistoryPtr& chat) {
        return chat->ContactName == contactName;
    });
    if (found == chats.end())
        return;
    const ChatHistoryPtr chat = *found;
    if (m_pictures) {
        for (const ChatMessage& msg : chat->history) {
            if (msg.msgPicture.isEmpty())
                continue;
            if (msg.msgPicture.contains(QLatin1Char(','))) {
                for (const QString& part : msg.msgPicture.split(QLatin1Char(','))) {
                    m_pictures->DeleteMsgPicture(part);
                    logs::message(QStringLiteral("Deleted Bundle Picture: ") + part);
                }
            } else {
                m_pictures->DeleteMsgPicture(msg.msgPicture);
                logs::message(QStringLiteral("Deleted Msg Picture: ") + msg.msgPicture);
            }
        }
        if (!chat->profilePicturePath.isEmpty()) {
            const QString path = chat->profilePicturePath;
            m_pictures->DeleteChatProfilePicture(*chat);
            logs::message(QStringLiteral("Deleted Contact Picture: ") + path);
        }
    }
    chats.erase(found);
    PhoneState& main = m_peers.main;
    if (contactName == main.active_chat) {
        main.active_chat = chats.empty() ? QString() : chats.front()->ContactName;
        m_window.setActStartingMsg(chats.empty() ? 0 : chats.front()->startingMsg);
        main.notify();
    }
    logs::message(QStringLiteral("Chat with ") + contactName + QStringLiteral(" was deleted!"));
    if (m_pictures)
        m_pictures->ReloadPicturesToArray();
}
