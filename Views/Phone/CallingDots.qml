import QtQuick
import Kestrune

// Three dots that light up one after another while an outgoing call waits to connect.
Item {
    id: dots
    property bool running: false
    property int lit: 0

    Timer {
        interval: 400
        repeat: true
        running: dots.running && dots.visible
        onTriggered: dots.lit = (dots.lit + 1) % 3
    }
    Row {
        anchors.centerIn: parent
        spacing: dots.height * 0.8
        Repeater {
            model: 3
            delegate: Rectangle {
                required property int index
                width: dots.height * 0.5
                height: width
                radius: width / 2
                color: Theme.mainWhite
                opacity: index === dots.lit ? 1 : 0.3
                Behavior on opacity {
                    NumberAnimation { duration: 180 }
                }
            }
        }
    }
}
