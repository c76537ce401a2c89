import QtQuick
import Kestrune

// A round call button in its colour, with the ring that pulses behind it while a call rings:
// the ring grows to one and a half times its size and fades out within a second, over and over.
Item {
    id: button
    required property PhoneLayout sizes
    required property CallRings rings
    required property string glyph
    required property color fill
    signal clicked
    readonly property real diameter: Math.min(sizes.callButtonWidth, sizes.callButtonHeight)
    readonly property real ringStart: sizes.circleSizeX
    width: sizes.callButtonWidth
    height: sizes.callButtonHeight

    Rectangle {
        id: ring
        objectName: "circle"
        anchors.centerIn: parent
        width: button.ringStart
        height: width
        radius: width / 2
        color: button.fill
        opacity: 0.55
        visible: button.rings.playing
    }
    SequentialAnimation {
        id: pulse
        loops: Animation.Infinite
        ParallelAnimation {
            NumberAnimation {
                target: ring
                property: "width"
                from: button.ringStart
                to: button.ringStart * button.rings.grownSize
                duration: button.rings.pulseDuration
            }
            NumberAnimation {
                target: ring
                property: "opacity"
                from: 0.55
                to: 0
                duration: button.rings.pulseDuration
            }
        }
    }
    // Every start plays the loop from its beginning.
    Connections {
        target: button.rings
        function onChanged() {
            if (button.rings.playing)
                pulse.restart();
            else
                pulse.stop();
        }
    }
    Component.onCompleted: if (button.rings.playing) pulse.start()

    Rectangle {
        objectName: "Plate"
        anchors.centerIn: parent
        width: button.diameter
        height: width
        radius: width / 2
        color: touch.pressed ? Qt.darker(button.fill, 1.2) : button.fill
        Icon {
            anchors.centerIn: parent
            glyph: button.glyph
            font.pixelSize: button.diameter * 0.45
            color: Theme.mainWhite
        }
    }
    MouseArea {
        id: touch
        anchors.centerIn: parent
        width: button.diameter
        height: button.diameter
        onClicked: button.clicked()
    }
}
