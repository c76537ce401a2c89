import QtQuick
import Kestrune

// The contact is typing: three dots that bounce one after the other.
Rectangle {
    id: bubble
    objectName: "writingBubble"
    readonly property real a: Metrics.screenWidth / 40.0
    readonly property real b: 1.3 * a
    width: 3 * b + 2 * a
    height: Metrics.screenHeight / 35.0 + a
    radius: Metrics.h(50)

    Item {
        objectName: "animationPanel"
        anchors.centerIn: parent
        width: 3 * bubble.b
        height: Metrics.screenHeight / 35.0
        Repeater {
            model: 3
            // Each dot's cell is b wide and a high, the cells side by side; the dot in it is as
            // round as the cell is high, so that a little air stays between the dots.
            delegate: Item {
                id: dot
                required property int index
                objectName: "dot_" + (index + 1)
                x: index * bubble.b
                y: (parent.height - height) / 2 - lift
                width: bubble.b
                height: bubble.a
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.height
                    height: width
                    radius: width / 2
                    color: Theme.mainWhite
                }
                property real lift
                SequentialAnimation on lift {
                    loops: Animation.Infinite
                    running: bubble.visible
                    PauseAnimation {
                        duration: 200 * dot.index
                    }
                    NumberAnimation {
                        to: 0.3 * Metrics.screenHeight / 35.0
                        duration: 250
                    }
                    NumberAnimation {
                        to: 0
                        duration: 250
                    }
                    PauseAnimation {
                        duration: 500 - 200 * dot.index
                    }
                }
            }
        }
    }
}
