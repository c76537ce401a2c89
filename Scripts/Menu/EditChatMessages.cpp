// The chat editor's message list and its save.

#include "Scripts/Menu/EditChatPanel.h"

#include "Scripts/Classes/Words.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/Pictures/PictureNames.h"
#include "Scripts/Core/Tooltip.h"
#include "Scripts/DataPersistance/DataPersistanceManager.h"
#include "Scripts/Menu/PopupHost.h"
#include "platform/Log.h"

#include <algorithm>
#include <utility>

void EditChatPanel::AddMsg()
{
    if (!m_chat)
        return;
    ChatMessage message;
    message.message = QStringLiteral("Neue Nachricht");
    message.state = words::in;
    message.style = words::text;
    message.msgTime = QStringLiteral("00:00");
    message.timeColor = words::white;
    m_rows.appending();
    m_chat->history.push_back(message);
    m_rows.appended();
    emit showEnd();
}

void EditChatPanel::DeleteLastMsg()
{
    if (!m_chat || m_chat->history.empty()) {
        logs::message(QStringLiteral("No Message to Delete"));
        return;
    }
    const int last = int(m_chat->history.size()) - 1;
    if (m_chat->startingMsg >= last) {
        // A start point past the end of a one-message chat falls to the first message, not before.
        m_chat->startingMsg = m_chat->startingMsg <= 0 ? 0 : std::max(0, last - 1);
        logs::message(
            QStringLiteral("Delete Msg %1 --> Reset StartMsg to %2").arg(last).arg(m_chat->startingMsg));
    }
    logs::message(QStringLiteral("Delete Msg %1").arg(last));
    m_rows.removing(last);
    m_chat->history.pop_back();
    m_rows.removed();
    m_rows.refresh();
    emit showEnd();
}

// A start point before the end keeps its index, so one more message is visible at the start.
void EditChatPanel::DeleteMsg(int index)
{
    if (!m_chat || index < 0 || index >= int(m_chat->history.size()))
        return;
    m_rows.removing(index);
    m_chat->history.erase(m_chat->history.begin() + index);
    m_rows.removed();
    const int last = int(m_chat->history.size()) - 1;
    if (m_chat->startingMsg > last) {
        logs::message(QStringLiteral("History is < Starting Msg"));
        m_chat->startingMsg = m_chat->startingMsg <= 0 ? 0 : std::max(0, last);
        logs::message(
            QStringLiteral("Delete Msg %1 --> Reset StartMsg to %2").arg(index).arg(m_chat->startingMsg));
    } else {
        logs::message(QStringLiteral("History > Starting Msg! OK!"));
    }
    logs::message(QStringLiteral("Update History..."));
    m_rows.refresh();
}

// The start point is an index and stays: a move across it changes what shows at the start.
void EditChatPanel::swap(int first)
{
    logs::message(QStringLiteral("Update History..."));
    std::swap(m_chat->history[size_t(first)], m_chat->history[size_t(first) + 1]);
    m_rows.changed(first);
    m_rows.changed(first + 1);
}

void EditChatPanel::MoveUp(int index)
{
    if (!m_chat || index <= 0 || index >= int(m_chat->history.size()))
        return;
    swap(index - 1);
}

void EditChatPanel::MoveDown(int index)
{
    if (!m_chat || index < 0 || index >= int(m_chat->history.size()) - 1)
        return;
    swap(index);
}

void EditChatPanel::flip(int index)
{
    if (!m_chat || index < 0 || index >= int(m_chat->history.size()))
        return;
    ChatMessage& message = m_chat->history[size_t(index)];
    if (ChatMessageRows::rowState(message) == words::date)
        return;
    if (message.state == words::in)
        message.state = words::out;
    else if (message.state == words::out)
        message.state = words::in;
    m_rows.changed(index);
}

void EditChatPanel::setStart(int index)
{
    if (!m_chat || index < 0 || index >= int(m_chat->history.size()))
        return;
    m_chat->startingMsg = index;
    m_rows.refresh();
    logs::message(QStringLiteral("StartMsg Set to %1").arg(index));
}

void EditChatPanel::editMsg(int index)
{
    if (!m_chat || index < 0 || index >= int(m_chat->history.size()))
        return;
    m_peers.popups.ShowPopup(QStringLiteral("editMsg"), QStringLiteral("Nachricht bearbeiten"), {}, {}, {},
                             index);
}

// A name that is empty or taken keeps the editor open, so the chat never leaves it under a
// name that is not its own.
void EditChatPanel::save()
{
    if (!m_chat)
        return;
    if (const QString problem = nameProblem(m_nameText); !problem.isEmpty()) {
        m_peers.tooltip.Show(problem, false);
        return;
    }
    Pictures& pictures = m_peers.pictures;
    const QString storedPath = m_chat->profilePicturePath;
    bool pictureSaved = pictures.FollowChatRename(*m_chat);
    // The caches name a chat's picture by the chat: a new picture or a new name rebuilds them,
    // so that the chat window never shows the one before.
    bool reload = m_chat->profilePicturePath != storedPath;
    if (!m_pickedPath.isEmpty()) {
        // The picture is stored as the editor shows it.
        pictureSaved =
            pictures.ChangeChatProfilePicture(*m_chat, pictures.previewImage(previewElement),
                                              pictureNames::orientationWord(m_pickedOrientation)) &&
            pictureSaved;
        pictures.ResetPickedPreviewPicture();
        m_pickedPath.clear();
        reload = true;
    }
    if (reload)
        pictures.ReloadPicturesToArray();
    m_peers.showMenu(QStringLiteral("EditChatPanel"), false);
    m_rows.show(nullptr);
    if (m_peers.saved)
        m_peers.saved();
    const bool stored = m_peers.store.SaveProfile();
    if (!stored)
        m_peers.tooltip.Show(Tooltip::saveFailed(), false);
    else if (!pictureSaved)
        m_peers.tooltip.Show(Pictures::notSavedText, false);
    m_chat.reset();
    emit changed();
}
