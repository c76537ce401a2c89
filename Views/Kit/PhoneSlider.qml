import QtQuick

// The kit's slider: a rounded track with a round handle that only a drag on the handle moves,
// so that a scroll across it changes nothing.
Item {
    id: slider
    property real from: 0
    property real to: 1
    property real value: 0
    property color trackColor: Qt.rgba(1, 1, 1, 0.25)
    property color fillColor: Theme.mainWhite
    property color handleColor: Theme.mainWhite
    readonly property bool pressed: drag.active
    signal moved(real value)

    implicitHeight: Metrics.h(30)
    readonly property real handleSize: height
    readonly property real span: width - handleSize
    readonly property real fraction: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 0

    Rectangle {
        id: track
        anchors.verticalCenter: parent.verticalCenter
        x: slider.handleSize / 2
        width: slider.span
        height: Math.max(4, slider.height / 5)
        radius: height / 2
        color: slider.trackColor
        Rectangle {
            width: slider.fraction * parent.width
            height: parent.height
            radius: parent.radius
            color: slider.fillColor
        }
    }
    Rectangle {
        id: handle
        objectName: "SliderHandle"
        width: slider.handleSize
        height: slider.handleSize
        radius: width / 2
        color: slider.handleColor
        border.color: Qt.rgba(0, 0, 0, 0.15)
        x: slider.fraction * slider.span
        // A mouse area rather than a drag handler: a pointer handler lets the touch go on to the
        // screen under the slider's panel, whose buttons would then take it as a tap.
        MouseArea {
            id: drag
            property bool active: false
            property real startX: 0
            property real startFraction: 0
            anchors.fill: parent
            onPressed: mouse => {
                drag.startX = drag.mapToItem(slider, mouse.x, 0).x
                drag.startFraction = slider.fraction
            }
            onPositionChanged: mouse => {
                const moved = drag.mapToItem(slider, mouse.x, 0).x - drag.startX
                if (!drag.active && Math.abs(moved) < Qt.styleHints.startDragDistance)
                    return
                drag.active = true
                if (slider.span > 0) {
                    const fraction = Math.max(0, Math.min(1, drag.startFraction + moved / slider.span))
                    slider.moved(slider.from + fraction * (slider.to - slider.from))
                }
            }
            onReleased: drag.active = false
            onCanceled: drag.active = false
        }
    }
}
