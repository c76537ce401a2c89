import QtQuick
import Kestrune

// A character key. It types the moment a finger lands, so that nothing is lost when two thumbs
// type fast, and while the finger stays a bubble above it shows the character large. Its touch
// area reaches halfway into the gaps around it, so that a row has no dead spots.
Item {
    id: key
    required property InternalKeyboard keyboard
    property string label
    property bool preview: label.length > 0
    readonly property keyboardMetrics metrics: keyboard.metrics
    property real capWidth: metrics.keyWidth
    property real padLeft: metrics.spacing / 2
    property real padRight: metrics.spacing / 2
    property int fontSize: metrics.textSize
    readonly property bool down: tap.pressed
    signal activated

    width: capWidth + padLeft + padRight
    height: metrics.rowHeight + metrics.spacing
    z: down ? 1 : 0

    KeyboardKeyCap {
        id: cap
        keyboard: key.keyboard
        x: key.padLeft
        y: key.metrics.spacing / 2
        width: key.capWidth
        height: key.metrics.rowHeight
        pressed: key.down
        PhoneText {
            anchors.centerIn: parent
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: key.label
            font.pixelSize: key.fontSize
            color: key.keyboard.skin.text
        }
    }
    // The bubble stands over the row above, a shade lighter than the keys, with a soft shadow.
    Item {
        objectName: "KeyPreview"
        visible: key.preview && key.down
        x: cap.x - key.metrics.spacing / 2
        width: cap.width + key.metrics.spacing
        height: Math.round(key.metrics.rowHeight * 1.1)
        y: cap.y - height - key.metrics.spacing / 2
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 3
            anchors.bottomMargin: -3
            radius: bubble.radius
            color: Qt.rgba(0, 0, 0, 0.22)
        }
        Rectangle {
            id: bubble
            anchors.fill: parent
            radius: Math.round(height * 0.2)
            color: Qt.tint(key.keyboard.skin.surface, Qt.rgba(1, 1, 1, 0.14))
            border.color: key.keyboard.skin.divider
            PhoneText {
                anchors.centerIn: parent
                text: key.label
                font.pixelSize: Math.round(key.fontSize * 1.4)
                color: key.keyboard.skin.text
            }
        }
    }
    TapHandler {
        id: tap
        gesturePolicy: TapHandler.WithinBounds
        onPressedChanged: if (pressed)
            key.activated()
    }
}
