/*
 * Places the notes panel from the screen size; while the date shows, positionY keeps its last
 * value.
 */
#include "Scripts/Home/HSPanelNotes.h"

#include "Scripts/Core/PhoneState.h"

QRect HSPanelNotes::UpdateNotes(const PhoneState& main, int screenWidth, int screenHeight)
{
    if (!main.dateToggle)
        positionY = screenHeight / 6;
    return QRect(0, positionY, screenWidth, screenHeight / 8);
}
