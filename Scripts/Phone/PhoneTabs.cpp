/*
 * Keeps the marked tab and the text colours of the phone screen. Marking paints the three tab
 * texts from the active and the inactive colour, while changeColor sets the text colours and the
 * background's look. A colour change paints over the mark, so SetMenuBtns has to follow it.
 */
#include "Scripts/Phone/PhoneTabs.h"

#include "Scripts/Core/SkinHandler.h"
#include "Scripts/Phone/PhoneElements.h"
#include "Scripts/Shell/STBar.h"

const QColor PhoneTabs::white{0xff, 0xff, 0xff};
const QColor PhoneTabs::black{0, 0, 0};
const QColor PhoneTabs::activeBtnColor{0x2e, 0xcc, 0x71};

PhoneTabs::PhoneTabs(PhoneElements& elements, const SkinHandler& skins, STBar& sTBar, QObject* parent)
    : QObject(parent), m_elements(elements), m_skins(skins), m_sTBar(sTBar)
{
}

void PhoneTabs::SetMenuBtns(int actMenu)
{
    if (actMenu < 1 || actMenu > 3)
        return;
    m_marked = actMenu;
    for (int tab = 0; tab < 3; ++tab)
        m_tabColors[tab] = tab + 1 == actMenu ? activeBtnColor : m_inactiveBtnColor;
    emit changed();
}

// The header's texts and buttons and the three tab texts all take the colour; the tabs keep
// it until the next marking.
void PhoneTabs::changeColor(const QString& state)
{
    auto recolour = [this](const QColor& colour) {
        m_textColor = colour;
        m_inactiveBtnColor = colour;
        m_tabColors = {colour, colour, colour};
    };
    if (state == QLatin1String("default")) {
        recolour(white);
        m_elements.backgroundLook = PhoneElements::Look::Normal;
        emit m_elements.changed();
        // Marks tab 1 and emits changed for the new colours too; a caller that wants another tab
        // marks it afterwards.
        SetMenuBtns(1);
        return;
    }
    const int skin = m_skins.activeSkin();
    // Any other skin leaves the colours and the look as they were.
    if (skin != 0 && skin != 1)
        return;
    recolour(skin == 0 ? white : black);
    m_elements.backgroundLook = skin == 0 ? PhoneElements::Look::PlainDark : PhoneElements::Look::PlainLight;
    m_sTBar.SetColors(skin == 0 ? QStringLiteral("black") : QStringLiteral("white"));
    emit m_elements.changed();
    emit changed();
}
