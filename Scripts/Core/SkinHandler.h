#pragma once
// Keeps the chosen design (0 dark, 1 light) and fills one active skin per area of the phone
// from the dark or the light set.

#include "Scripts/Core/Skin.h"
#include "Scripts/DataPersistance/IDataPersistance.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

class SkinHandler : public QObject, public IDataPersistance {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    Q_PROPERTY(int activeSkin READ activeSkin WRITE setActiveSkin NOTIFY activeSkinChanged)
    Q_PROPERTY(Skin active_bigClockSkin MEMBER active_bigClockSkin NOTIFY skinsChanged)
    Q_PROPERTY(Skin active_chatSkin MEMBER active_chatSkin NOTIFY skinsChanged)
    Q_PROPERTY(Skin active_contactSkin MEMBER active_contactSkin NOTIFY skinsChanged)
    Q_PROPERTY(Skin active_EditorSkin MEMBER active_EditorSkin NOTIFY skinsChanged)
    Q_PROPERTY(Skin active_HomescreenSkin MEMBER active_HomescreenSkin NOTIFY skinsChanged)
    Q_PROPERTY(Skin active_KeyboardSkin MEMBER active_KeyboardSkin NOTIFY skinsChanged)
    Q_PROPERTY(Skin active_LockscreenSkin MEMBER active_LockscreenSkin NOTIFY skinsChanged)
    Q_PROPERTY(Skin active_navigationSkin MEMBER active_navigationSkin NOTIFY skinsChanged)
    Q_PROPERTY(Skin active_NotificationSkin MEMBER active_NotificationSkin NOTIFY skinsChanged)
    Q_PROPERTY(Skin active_PhoneSkin MEMBER active_PhoneSkin NOTIFY skinsChanged)
    Q_PROPERTY(Skin active_statusbarSkin MEMBER active_statusbarSkin NOTIFY skinsChanged)

public:
    explicit SkinHandler(QObject* parent = nullptr);

    int activeSkin() const { return m_activeSkin; }
    void setActiveSkin(int value);

    // Fills the active slots for design `value`; any value but 0 and 1 changes nothing.
    Q_INVOKABLE void ChangeSkin(int value);
    // The status bar and navigation bar follow the background (white behind the phone app's
    // lists in the light design, black elsewhere).
    void setBarSkins(bool white);

    void LoadData(const GameDataPtr& data) override;
    void SaveData(GameData& data) override;

    Skin active_bigClockSkin, active_chatSkin, active_contactSkin, active_EditorSkin, active_HomescreenSkin,
        active_KeyboardSkin, active_LockscreenSkin, active_navigationSkin, active_NotificationSkin,
        active_PhoneSkin, active_statusbarSkin;

signals:
    void activeSkinChanged();
    void skinsChanged();

private:
    int m_activeSkin = 0;
    // The profile's keyboard style; nothing but a load changes it, so it is taken from there.
    int m_keyboardStyle = 0;
};
