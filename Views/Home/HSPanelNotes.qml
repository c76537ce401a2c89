import QtQuick
import Kestrune

// A notes panel of the home screen, a screen wide and an eighth high, under the date when the
// date shows and at a sixth of the screen otherwise.
Item {
    id: panel
    required property MAIN main
    property real positionY: 0

    function updateNotes() {
        width = Metrics.screenWidth;
        height = Metrics.h(8);
        if (!main.dateToggle)
            positionY = Metrics.h(6);
        y = positionY;
    }
}
