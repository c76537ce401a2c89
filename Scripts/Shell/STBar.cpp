#include "Scripts/Shell/STBar.h"

#include <algorithm>

namespace {
const QColor fontColors[2] = {QColor(255, 255, 255, 255), QColor(0, 0, 0, 255)};
const QColor iconColors[2] = {QColor(255, 255, 255, 255), QColor(0, 0, 0, 255)};
} // namespace

STBar::STBar(PhoneState& main, const SkinHandler& skins, BigClock& bigClock, int screenWidth, QObject* parent)
    : QObject(parent), spacerWidthL(screenWidth / 30), spacerWidthR(screenWidth / 30), m_main(main),
      m_skins(skins), m_bigClock(bigClock), m_appliedLeft(spacerWidthL), m_appliedRight(spacerWidthR)
{
}

// The bar is laid out with the profile's spacers from the first frame on.
void STBar::Initialize()
{
    UpdateCurrentDesignSettings();
    SetBattery();
    SetIcons();
    SetColors(QStringLiteral("black"));
}

void STBar::UpdateStatusbar()
{
    SetBattery();
    SetIcons();
    m_bigClock.UpdateClock();
    UpdateCurrentDesignSettings();
    emit changed();
}

void STBar::SetBattery()
{
    const int value = m_main.batteryValue;
    batteryText = QString::number(value) + QStringLiteral("%");
    batteryStatusFill = std::clamp(value / 100.0, 0.0, 1.0);
    // A charged battery takes the bar's icon colour: white on a dark screen, as the table has
    // it, and black on a light one, where white would show an empty battery.
    if (value >= 25)
        batteryFillColor = iconColor;
    else if (value >= 16)
        batteryFillColor = QColor(255, 225, 77);
    else
        batteryFillColor = QColor(255, 77, 77);
    emit changed();
}

void STBar::SetIcons()
{
    clockText = m_main.timeToggle ? m_main.timeString : QString();
    clockPlace = m_main.timeString;
    extraVisible = m_main.statusStringToggle;
    extraText = m_main.statusString;
    wlanVisible = m_main.wlanToggle;
    // A stored level outside the five pictures shows the nearest one.
    wlanLevel = std::clamp(m_main.wlanValue, 0, 4);
    signalVisible = m_main.funkToggle;
    signalLevel = std::clamp(m_main.funkValue, 0, 4);

    if (m_main.inboxMailValue <= 0)
        m_main.inboxMailToggle = false;
    mailVisible = m_main.inboxMailToggle;

    if (m_main.inboxMessageValue <= 0)
        m_main.inboxMessageToggle = false;
    messageVisible = m_main.inboxMessageValue > 0 && m_main.inboxMessageToggle;
    messageCount = QString::number(m_main.inboxMessageValue);

    if (m_main.inboxCallValue <= 0)
        m_main.inboxCallToggle = false;
    callVisible = m_main.inboxCallValue > 0 && m_main.inboxCallToggle;
    callCount = QString::number(m_main.inboxCallValue);
    m_main.notify();
    emit changed();
}

void STBar::UpdateCurrentDesignSettings()
{
    applySpacers();
}

void STBar::applySpacers()
{
    m_appliedLeft = spacerWidthL;
    m_appliedRight = spacerWidthR;
    emit changed();
}

void STBar::showStatusbar(bool status)
{
    m_visible = status;
    emit changed();
}

void STBar::SetColors(const QString& status)
{
    int index = -1;
    if (status == QLatin1String("black"))
        index = 0;
    else if (status == QLatin1String("white"))
        index = m_skins.activeSkin() == 0 ? 0 : 1;
    if (index < 0)
        return;
    iconColor = iconColors[index];
    fontColor = fontColors[index];
    // The fill takes the icon colour too, until the next refresh of the battery.
    batteryFillColor = iconColors[index];
    emit changed();
}

void STBar::LoadData(const GameDataPtr& data)
{
    spacerWidthL = data->statusBar.spacerWidthL;
    spacerWidthR = data->statusBar.spacerWidthR;
}

void STBar::SaveData(GameData& data)
{
    data.statusBar.spacerWidthL = spacerWidthL;
    data.statusBar.spacerWidthR = spacerWidthR;
}
