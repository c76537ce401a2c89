#pragma once
// A notes panel of the home screen, a screen wide and an eighth high: under the date while the
// date shows, at a sixth of the screen otherwise. The phone offers it but shows no notes.

#include <QRect>

class PhoneState;

struct HSPanelNotes {
    int positionY = 0;
    // The panel's place on a screen of that size; without the date it also becomes positionY.
    QRect UpdateNotes(const PhoneState& main, int screenWidth, int screenHeight);
};
