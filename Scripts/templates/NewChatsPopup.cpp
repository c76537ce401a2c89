/*
 * Keeps the slider's amount within 2 to 10 and, on Yes, has the chat store generate that many
 * chats, reports the number and closes the popup if a close action was given.
 */
#include "Scripts/templates/NewChatsPopup.h"

#include "Scripts/Core/PreMessages.h"
#include "Scripts/Core/Tooltip.h"

#include <algorithm>

NewChatsPopup::NewChatsPopup(PreMessages& preMessages, Tooltip& tooltip, std::function<void()> close,
                             QObject* parent)
    : MenuPopup(parent), m_preMessages(preMessages), m_tooltip(tooltip), m_close(std::move(close))
{
}

void NewChatsPopup::setAmount(double value)
{
    const int amount = std::clamp(int(value), 2, 10);
    // Movement within one whole step notifies nobody: 4.2 and 4.9 are both 4.
    if (m_amount == amount)
        return;
    m_amount = amount;
    emit changed();
}

void NewChatsPopup::confirm()
{
    m_preMessages.MakeRandomChatLists(m_amount);
    m_tooltip.Show(QString::number(m_amount) + QStringLiteral(" Chats hinzugefügt!"), false);
    if (m_close)
        m_close();
}
