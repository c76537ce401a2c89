#include "Scripts/Shell/GreenScreen.h"

GreenScreen::GreenScreen(QObject* parent) : QObject(parent) {}

const QList<QColor>& GreenScreen::GSPanelColors()
{
    // Chroma green first, then chroma blue, and the neutral keys.
    static const QList<QColor> colors = {QColor(0, 177, 64),    QColor(0, 71, 187), QColor(128, 128, 128),
                                         QColor(255, 255, 255), QColor(0, 0, 0),    QColor(255, 0, 255)};
    return colors;
}

QColor GreenScreen::color() const
{
    return GSPanelColors().at(m_panelColorValue);
}

QColor GreenScreen::markerColor() const
{
    // Markers must stand out on every key colour: dark on light keys, light on dark ones.
    return color().lightnessF() > 0.6 ? QColor(20, 20, 20) : QColor(235, 235, 235);
}

void GreenScreen::ShowGreenscreen()
{
    m_visible = true;
    ++m_showings;
    emit changed();
}

void GreenScreen::Close()
{
    m_visible = false;
    emit changed();
}

void GreenScreen::ChangeBG(const QString& direction)
{
    if (direction == QLatin1String("up") && m_panelColorValue < GSPanelColors().size() - 1)
        ++m_panelColorValue;
    else if (direction == QLatin1String("down") && m_panelColorValue > 0)
        --m_panelColorValue;
    ShowGreenscreen();
}
