#pragma once
// The status bar all screens share. It shows what the profile prepares, taken from the phone
// state whenever a caller asks for a refresh, in white or black to suit the background.

#include "Scripts/Core/PhoneState.h"
#include "Scripts/Core/SkinHandler.h"
#include "Scripts/DataPersistance/IDataPersistance.h"
#include "Scripts/Shell/BigClock.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class STBar : public QObject, public IDataPersistance {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the scene")
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
    Q_PROPERTY(QString clockText MEMBER clockText NOTIFY changed)
    Q_PROPERTY(QString clockPlace MEMBER clockPlace NOTIFY changed)
    Q_PROPERTY(bool extraVisible MEMBER extraVisible NOTIFY changed)
    Q_PROPERTY(QString extraText MEMBER extraText NOTIFY changed)
    Q_PROPERTY(bool wlanVisible MEMBER wlanVisible NOTIFY changed)
    Q_PROPERTY(int wlanLevel MEMBER wlanLevel NOTIFY changed)
    Q_PROPERTY(bool signalVisible MEMBER signalVisible NOTIFY changed)
    Q_PROPERTY(int signalLevel MEMBER signalLevel NOTIFY changed)
    Q_PROPERTY(QString batteryText MEMBER batteryText NOTIFY changed)
    Q_PROPERTY(double batteryStatusFill MEMBER batteryStatusFill NOTIFY changed)
    Q_PROPERTY(QColor batteryFillColor MEMBER batteryFillColor NOTIFY changed)
    Q_PROPERTY(bool mailVisible MEMBER mailVisible NOTIFY changed)
    Q_PROPERTY(bool messageVisible MEMBER messageVisible NOTIFY changed)
    Q_PROPERTY(QString messageCount MEMBER messageCount NOTIFY changed)
    Q_PROPERTY(bool callVisible MEMBER callVisible NOTIFY changed)
    Q_PROPERTY(QString callCount MEMBER callCount NOTIFY changed)
    Q_PROPERTY(QColor iconColor MEMBER iconColor NOTIFY changed)
    Q_PROPERTY(QColor fontColor MEMBER fontColor NOTIFY changed)
    Q_PROPERTY(int leftSpacer READ leftSpacer NOTIFY changed)
    Q_PROPERTY(int rightSpacer READ rightSpacer NOTIFY changed)
public:
    STBar(PhoneState& main, const SkinHandler& skins, BigClock& bigClock, int screenWidth,
          QObject* parent = nullptr);

    void Initialize();
    void UpdateStatusbar();
    void SetBattery();
    void SetIcons();
    void UpdateCurrentDesignSettings();
    void showStatusbar(bool status);
    void SetColors(const QString& status);
    bool isVisible() const { return m_visible; }

    void LoadData(const GameDataPtr& data) override;
    void SaveData(GameData& data) override;

    // The profile's spacer widths, and those applied to the bar at the last refresh.
    int spacerWidthL;
    int spacerWidthR;
    int leftSpacer() const { return m_appliedLeft; }
    int rightSpacer() const { return m_appliedRight; }
    // The adjustment panel moves a spacer at once.
    void applySpacers();

    QString clockText, extraText, batteryText, messageCount, callCount;
    // The clock label keeps the width of the time while the clock is off and its text empty.
    QString clockPlace;
    bool extraVisible = false, wlanVisible = true, signalVisible = true;
    bool mailVisible = false, messageVisible = false, callVisible = false;
    int wlanLevel = 4, signalLevel = 4;
    double batteryStatusFill = 1;
    QColor batteryFillColor, iconColor, fontColor;

signals:
    void changed();

private:
    PhoneState& m_main;
    const SkinHandler& m_skins;
    BigClock& m_bigClock;
    bool m_visible = true;
    int m_appliedLeft;
    int m_appliedRight;
};
