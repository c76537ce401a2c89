import QtQuick
import Kestrune

// The key colour across the whole screen with four tracking markers near the corners.
Rectangle {
    id: screen
    objectName: "GSCanvas"
    required property GreenScreen greenScreen
    readonly property int s: Metrics.w(8)
    color: greenScreen.color

    // Swallows touches, so nothing under the key colour takes one.
    MouseArea {
        anchors.fill: parent
    }
    Repeater {
        // Made anew at every showing: always exactly four.
        model: screen.greenScreen.showings > 0 ? 4 : 0
        delegate: Item {
            id: marker
            required property int index
            objectName: "Mark " + index
            // Pivots counted from the bottom left: (s, s), (s, h - s), (w - s, h - s), (w - s, s).
            readonly property bool atRight: index >= 2
            readonly property bool atTop: index === 1 || index === 2
            width: screen.s
            height: screen.s
            x: (atRight ? screen.width - screen.s : screen.s) - width / 2
            y: (atTop ? screen.s : screen.height - screen.s) - height / 2
            Rectangle {
                anchors.centerIn: parent
                width: parent.width
                height: Math.max(4, parent.width / 14)
                color: screen.greenScreen.markerColor
            }
            Rectangle {
                anchors.centerIn: parent
                width: Math.max(4, parent.width / 14)
                height: parent.height
                color: screen.greenScreen.markerColor
            }
            Rectangle {
                anchors.centerIn: parent
                width: parent.width * 0.46
                height: width
                radius: width / 2
                color: "transparent"
                border.width: Math.max(4, parent.width / 14)
                border.color: screen.greenScreen.markerColor
            }
        }
    }
}
