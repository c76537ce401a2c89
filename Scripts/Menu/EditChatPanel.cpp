#include "Scripts/Menu/EditChatPanel.h"

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/Pictures.h"
#include "Scripts/Core/PreMessages.h"
#include "Scripts/templates/NewChatPopup.h"
#include "platform/Log.h"

#include <utility>

const QString EditChatPanel::previewElement = QStringLiteral("editChatPicture");

EditChatPanel::EditChatPanel(Peers peers, QObject* parent) : QObject(parent), m_peers(std::move(peers))
{
    connect(&m_peers.gallery, &Gallery::picked, this, &EditChatPanel::onPicked);
    connect(&m_peers.pictures, &Pictures::changed, this, &EditChatPanel::changed);
}

void EditChatPanel::open(ChatHistoryPtr chat)
{
    if (!chat)
        return;
    logs::message(QStringLiteral("Enable History..."));
    m_chat = std::move(chat);
    m_nameText = m_chat->ContactName;
    if (!m_pickedPath.isEmpty())
        m_peers.pictures.ResetPickedPreviewPicture();
    m_pickedPath.clear();
    if (!m_chat->profilePicturePath.isEmpty())
        logs::message(QStringLiteral("Loaded Profilepicture for ") + m_chat->ContactName);
    m_rows.show(m_chat);
    m_peers.activate();
    emit changed();
    emit opened();
}

// A name is the chat's key: it must not be empty, nor another chat's.
QString EditChatPanel::nameProblem(const QString& name) const
{
    return NewChatPopup::nameRefusal(m_peers.preMessages.ChatList->items, name, m_chat.get());
}

// The record keeps its last good name while the field holds none; the active chat and the
// list's mark go with the rename.
void EditChatPanel::setNameText(const QString& text)
{
    if (!m_chat || m_nameText == text)
        return;
    m_nameText = text;
    if (nameProblem(text).isEmpty() && m_chat->ContactName != text) {
        const bool active = m_peers.main.active_chat == m_chat->ContactName;
        m_chat->ContactName = text;
        if (active)
            m_peers.main.set(&MainFields::active_chat, text);
    }
    emit changed();
}

bool EditChatPanel::autoType() const
{
    return m_chat && m_chat->autoType;
}

void EditChatPanel::setAutoType(bool on)
{
    if (!m_chat || m_chat->autoType == on)
        return;
    m_chat->autoType = on;
    emit changed();
}

bool EditChatPanel::emptyChat() const
{
    return m_chat && m_chat->isEmpty;
}

void EditChatPanel::setEmptyChat(bool on)
{
    if (!m_chat || m_chat->isEmpty == on)
        return;
    m_chat->isEmpty = on;
    emit changed();
}

void EditChatPanel::setOnline(bool on)
{
    m_peers.main.set(&MainFields::chatcontactIsOnline, on);
}

bool EditChatPanel::hasPicture() const
{
    return !m_pickedPath.isEmpty() || (m_chat && !m_chat->profilePicturePath.isEmpty());
}

// A picture just picked shows as it will be stored; the stored one is read from its file, which
// keeps it on show through a rename.
ShownPicture EditChatPanel::picture() const
{
    if (!m_pickedPath.isEmpty())
        return m_peers.pictures.previewFor(previewElement);
    if (!m_chat || m_chat->profilePicturePath.isEmpty())
        return {};
    return m_peers.pictures.LoadMsgSpriteFromPath(m_chat->profilePicturePath, m_chat->ppOrientation);
}

void EditChatPanel::pickPicture()
{
    m_request = m_peers.gallery.request();
}

void EditChatPanel::onPicked(Gallery::Request request, const QString& path, int orientation)
{
    // While closed the editor takes no result, whoever asked for it.
    if (!m_peers.shown()) {
        logs::message(QStringLiteral("EditchatPanel inactive!"));
        return;
    }
    if (request != m_request || !m_request)
        return;
    m_request = 0;
    const ShownPicture shownBefore = picture();
    m_pickedPath = path;
    m_pickedOrientation = orientation;
    m_peers.pictures.LoadPickedPreviewPicture(path, previewElement, orientation, shownBefore);
    emit changed();
}

void EditChatPanel::deletePicture()
{
    if (!m_pickedPath.isEmpty())
        m_peers.pictures.ResetPickedPreviewPicture();
    m_pickedPath.clear();
    if (m_chat)
        m_peers.pictures.DeleteChatProfilePicture(*m_chat);
    emit changed();
}
