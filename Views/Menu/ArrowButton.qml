import QtQuick
import Kestrune

// A small up or down arrow of a list row, darker while pressed.
Rectangle {
    id: button
    property bool up: true
    signal clicked

    radius: MenuStyle.radius / 2
    color: area.pressed ? MenuStyle.pressedColor : "transparent"
    Icon {
        anchors.centerIn: parent
        glyph: button.up ? "\ue5d8" : "\ue5db"
        font.pixelSize: parent.height * 0.8
        color: MenuStyle.secondaryColor
    }
    MouseArea {
        id: area
        // Wider than drawn where the row leaves room: the arrows are small.
        anchors.fill: parent
        anchors.leftMargin: -MenuStyle.gap / 2
        anchors.rightMargin: -MenuStyle.gap / 2
        onClicked: button.clicked()
    }
}
