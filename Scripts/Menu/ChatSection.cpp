/*
 * Writes the chat options into the shared phone state and turns vibration off whenever
 * notifications are off.
 */
#include "Scripts/Menu/ChatSection.h"

ChatSection::ChatSection(PhoneState& main, PopupHost& popups, QObject* parent)
    : QObject(parent), m_main(main), m_popups(popups), m_bubbleColors(main)
{
}

void ChatSection::refresh()
{
    if (!m_main.msgNotification)
        m_main.set(&MainFields::msgNoteVibration, false);
}

void ChatSection::setMsgVibration(bool on)
{
    if (m_main.msgNotification)
        m_main.set(&MainFields::msgNoteVibration, on);
}

void ChatSection::setNotifications(bool on)
{
    // Both fields are written before the one notify, so it announces the finished pair, not
    // notifications off with vibration still on.
    m_main.msgNotification = on;
    if (!on)
        m_main.msgNoteVibration = false;
    m_main.notify();
}

void ChatSection::setMsgTimes(bool on)
{
    m_main.set(&MainFields::showMsgTime, on);
}

void ChatSection::addColor()
{
    m_popups.ShowPopup(QStringLiteral("addCustomColor"), QStringLiteral("Farbe hinzufügen"), {}, {},
                       [this] { m_popups.PopupCancel(); });
}
