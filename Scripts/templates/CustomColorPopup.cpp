/*
 * Mixes a colour from three slider values and appends it to the operator's own colours.
 */
#include "Scripts/templates/CustomColorPopup.h"

#include <algorithm>
#include <cmath>

CustomColorPopup::CustomColorPopup(Peers peers, QObject* parent)
    : MenuPopup(parent), m_peers(std::move(peers))
{
}

void CustomColorPopup::UpdateSlider(int channel, double value)
{
    if (channel < 0 || channel > 2)
        return;
    // Rounded first, then limited: 126.6 becomes 127.
    m_rgb[channel] = std::clamp(int(std::nearbyint(value)), 0, 255);
    emit changed();
}

void CustomColorPopup::SaveColor()
{
    // Colours are stored as fractions, so 51 becomes 0.2 and 255 becomes 1.0.
    m_peers.main.customColors->items.push_back({m_rgb[0] / 255.0, m_rgb[1] / 255.0, m_rgb[2] / 255.0, 1.0});
    // The palette is rebuilt after the append, so that it includes the new colour.
    if (m_peers.updateColors)
        m_peers.updateColors();
    if (m_peers.close)
        m_peers.close();
}
