import QtQuick

// A touch area that takes a tap of any length, but no touch that moves on: past the drag
// distance in any direction it is a swipe, also where nothing under the finger can follow it.
// A mouse area rather than a tap handler: a pointer handler lets the touch go on to what lies
// below, and takes a long hold for no tap.
MouseArea {
    id: area
    property point start
    property bool moved: false
    signal tapped

    onPressed: mouse => {
        area.start = area.mapToItem(null, mouse.x, mouse.y)
        area.moved = false
    }
    onPositionChanged: mouse => {
        const at = area.mapToItem(null, mouse.x, mouse.y)
        if (Math.hypot(at.x - area.start.x, at.y - area.start.y) >= Qt.styleHints.startDragDistance)
            area.moved = true
    }
    onClicked: {
        if (!area.moved)
            area.tapped()
    }
}
