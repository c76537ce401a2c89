import QtQuick
import Kestrune

// A row with one button in its middle.
MenuRow {
    id: row
    property alias caption: button.text
    property alias accent: button.accent
    property alias captionColor: button.captionColor
    signal clicked

    MenuPill {
        id: button
        objectName: "button"
        anchors.centerIn: parent
        onClicked: row.clicked()
    }
}
