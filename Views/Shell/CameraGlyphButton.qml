import QtQuick
import Kestrune

// A glyph button of the camera app, optionally on a dark round plate.
Item {
    id: button
    property alias glyph: icon.glyph
    property bool circled: false
    signal clicked

    width: Metrics.w(10)
    height: width
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.rgba(1, 1, 1, tap.pressed ? 0.3 : (button.circled ? 0.14 : 0))
    }
    Icon {
        id: icon
        anchors.centerIn: parent
        glyph: ""
        font.pixelSize: parent.width * 0.55
    }
    // A mouse area, so that the touch ends here and never reaches the screen under the camera.
    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
