/*
 * Copies skins from two shared sets into the active slots and announces each refill with one
 * signal. The stored design number and the filled slots are separate: setActiveSkin and LoadData
 * change only the number, ChangeSkin only the slots.
 */
#include "Scripts/Core/SkinHandler.h"

#include "Scripts/Core/Skins.h"

SkinHandler::SkinHandler(QObject* parent) : QObject(parent)
{
    ChangeSkin(0);
}

void SkinHandler::setActiveSkin(int value)
{
    if (m_activeSkin == value)
        return;
    m_activeSkin = value;
    emit activeSkinChanged();
}

void SkinHandler::ChangeSkin(int value)
{
    if (value != 0 && value != 1)
        return;
    const SkinSet& set = value == 1 ? skins::white() : skins::black();
    const SkinSet& dark = skins::black();
    active_bigClockSkin = set.bigClock;
    active_chatSkin = set.chat;
    active_contactSkin = set.contact;
    active_EditorSkin = set.editor;
    active_HomescreenSkin = set.homescreen;
    // Style 0 takes the modern keyboard, 1 the other; with any further style the slot keeps its
    // present skin.
    if (m_keyboardStyle == 0)
        active_KeyboardSkin = set.keyboardModern;
    else if (m_keyboardStyle == 1)
        active_KeyboardSkin = set.keyboard;
    active_LockscreenSkin = set.lockscreen;
    // Both bars turn dark even for design 1, so setBarSkins(true) has to come after ChangeSkin,
    // not before.
    active_navigationSkin = dark.navigation;
    active_NotificationSkin = set.notification;
    active_PhoneSkin = set.phone;
    active_statusbarSkin = dark.statusbar;
    emit skinsChanged();
}

void SkinHandler::setBarSkins(bool white)
{
    const SkinSet& set = white ? skins::white() : skins::black();
    active_navigationSkin = set.navigation;
    active_statusbarSkin = set.statusbar;
    emit skinsChanged();
}

void SkinHandler::LoadData(const GameDataPtr& data)
{
    setActiveSkin(data->skin.activeSkin);
    m_keyboardStyle = data->main.keyboardStyleInt;
}

void SkinHandler::SaveData(GameData& data)
{
    data.skin.activeSkin = m_activeSkin;
}
