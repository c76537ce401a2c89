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
        x: drag.active ? x : slider.fraction * slider.span
        DragHandler {
            id: drag
            target: handle
            yAxis.enabled: false
            xAxis.minimum: 0
            xAxis.maximum: slider.span
            onTranslationChanged: if (active && slider.span > 0)
                slider.moved(slider.from + (handle.x / slider.span) * (slider.to - slider.from))
        }
    }
}
