import QtQuick
import Kestrune

// A text button of the recorder: a rounded pill, lighter while pressed, its caption at the size
// the recorder's layout gives.
Rectangle {
    id: button
    property alias text: caption.text
    property int fontSize: Metrics.w(15)
    property bool accent: false
    signal clicked

    height: Math.round(Metrics.screenHeight / 20.0)
    radius: height / 2
    color: accent ? (tap.pressed ? "#c62828" : "#e53935") : Qt.rgba(1, 1, 1, tap.pressed ? 0.3 : 0.14)
    border.color: Qt.rgba(1, 1, 1, accent ? 0 : 0.35)
    PhoneText {
        id: caption
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - parent.height / 2)
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: button.fontSize
        font.weight: Font.Medium
    }
    TapHandler {
        id: tap
        onTapped: button.clicked()
    }
}
