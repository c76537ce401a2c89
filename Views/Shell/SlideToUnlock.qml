import QtQuick
import Kestrune

// The slide control of the lock screen: a glass pill whose round knob, as high as the pill, is
// dragged to its right end (100), where it unlocks with the finger still down; let go anywhere
// short of it, it stays there.
Rectangle {
    id: control
    objectName: "UnlockSlider"
    property real value: 0
    signal moved(real value)
    readonly property real knob: height
    readonly property real span: width - knob

    // The position of a knob at `x`: 100 only where the knob stands at the end of the track.
    function valueAt(x: real): real {
        return x >= span ? 100 : Math.max(0, x / span * 100)
    }

    radius: height / 2
    color: Qt.rgba(1, 1, 1, 0.16)
    border.color: Qt.rgba(1, 1, 1, 0.28)
    border.width: Math.max(1, height / 60)

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: handle.x + control.knob
        height: control.knob
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.14)
    }
    Rectangle {
        id: handle
        objectName: "UnlockKnob"
        x: drag.active ? x : control.value / 100 * control.span
        anchors.verticalCenter: parent.verticalCenter
        width: control.knob
        height: control.knob
        radius: width / 2
        color: Theme.mainWhite
        Icon {
            anchors.centerIn: parent
            glyph: "\ue5e1"
            width: parent.width * 0.5
            height: width
            font.pixelSize: width
            color: "#2a2d33"
        }
        DragHandler {
            id: drag
            target: handle
            yAxis.enabled: false
            xAxis.minimum: 0
            xAxis.maximum: control.span
            // The knob reports where it stands while the finger moves it, so that the end of
            // the track unlocks at once, and once more where the finger lets go.
            onActiveChanged: if (!active)
                control.moved(control.valueAt(handle.x))
            onTranslationChanged: if (active)
                control.moved(control.valueAt(handle.x))
        }
    }
}
