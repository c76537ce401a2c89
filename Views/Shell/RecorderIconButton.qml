import QtQuick
import Kestrune

// A small round glyph button of the recorder's title row.
Item {
    id: button
    property alias glyph: icon.glyph
    signal clicked

    width: Math.round(Metrics.screenHeight / 30.0)
    height: width
    Rectangle {
        anchors.centerIn: parent
        width: parent.width * 1.5
        height: width
        radius: width / 2
        color: Qt.rgba(1, 1, 1, tap.pressed ? 0.25 : 0)
    }
    Icon {
        id: icon
        anchors.fill: parent
        glyph: ""
        font.pixelSize: parent.height
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        anchors.margins: -(button.width / 3)
        onClicked: button.clicked()
    }
}
