/*
 * Derives the keyboard's layout from the screen size, mostly by whole-number division, so later
 * sizes build on already rounded ones.
 */
#include "Scripts/Messenger/KeyboardMetrics.h"

#include <cmath>

KeyboardMetrics KeyboardMetrics::forScreen(QSize screen)
{
    const int w = screen.width();
    const int h = screen.height();
    KeyboardMetrics m;
    m.screenWidth = w;
    m.screenHeight = h;
    m.textSize = h / 30;
    m.symbolSwitchSize = int(std::lround(m.textSize / 1.4));
    // Each term is rounded down by itself: a height of 2399 gives 79 + 59 = 138.
    m.navigationHeight = h / 30 + h / 40;
    const int panelHeight = h / 3;
    m.rowHeight = panelHeight / 6.0;
    m.spacing = h / 240;
    m.marginTop = h / 200;
    m.marginBottom = h / 200;
    m.sideMargin = w / 216;
    m.keyWidth = (w - 2 * m.sideMargin - 10 * m.spacing) / 11.0;
    // Six rows have five gaps: at a height of 2400, 800 + 50 + 24 = 874.
    m.keyboardHeight = panelHeight + 5 * m.spacing + m.marginTop + m.marginBottom;
    m.inputBarHeight = h / 15;
    m.barSpacing = w / 108;
    m.barLeft = w / 54;
    // Three buttons and a field seven buttons wide share the room in tenths, with three gaps
    // between them: a width of 1080 gives (1080 - 70) / 10 = 101.
    m.barButton = (w - (3 * m.barSpacing + 2 * m.barLeft)) / 10;
    m.fieldWidth = 7 * m.barButton;
    m.fieldHeight = m.inputBarHeight - 2 * (m.marginTop + m.marginBottom);
    m.fieldMarginX = w / 100;
    m.fieldMarginY = h / 200;
    m.fieldFontSize = m.textSize - 15;
    m.emojiCell = w / 10;
    return m;
}
