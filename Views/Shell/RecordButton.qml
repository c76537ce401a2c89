import QtQuick
import Kestrune

// The recorder's big round button: a white ring around a red dot, which turns into a rounded
// square while it records.
Item {
    id: button
    objectName: "RecordButton"
    required property bool recording
    signal clicked

    width: Math.round(Metrics.screenHeight * 0.25)
    height: width
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(1, 1, 1, tap.pressed ? 0.22 : 0.1)
        border.color: Theme.mainWhite
        border.width: Math.max(3, width / 28)
    }
    Rectangle {
        objectName: "RecordDot"
        anchors.centerIn: parent
        width: button.recording ? button.width * 0.36 : button.width * 0.7
        height: width
        radius: button.recording ? width / 6 : width / 2
        color: "#e53935"
        border.color: Qt.rgba(1, 1, 1, 0.35)
        border.width: Math.max(1, button.width / 120)
        Behavior on width {
            NumberAnimation {
                duration: 160
                easing.type: Easing.OutCubic
            }
        }
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
