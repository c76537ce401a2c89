import QtQuick
import Kestrune

// Three typing dots whose size and bounce follow the screen, for an indicator that sizes
// itself: each dot waits its turn once, then goes up and down without a pause.
Item {
    id: animation
    property real bounceHeightRatio: 0.05
    property real sizeRatio: 0.05
    property real animationDuration: 0.5 // seconds
    property real delayBetweenDots: 0.2 // seconds
    property color dotColor: Theme.mainWhite
    readonly property real dotSize: sizeRatio * Metrics.screenWidth
    readonly property real bounce: bounceHeightRatio * Metrics.screenHeight
    // Where a dot rests: this far above the bottom.
    readonly property real rest: Metrics.screenHeight * 0.1

    width: 3 * dotSize * 1.5
    height: rest + bounce + dotSize

    Repeater {
        model: 3
        delegate: Rectangle {
            id: dot
            required property int index
            property real lift
            objectName: "dynamicDot_" + (index + 1)
            x: index * animation.dotSize * 1.5
            y: animation.height - animation.rest - height - lift
            width: animation.dotSize
            height: width
            radius: width / 2
            color: animation.dotColor

            SequentialAnimation {
                running: animation.visible
                PauseAnimation {
                    duration: 1000 * animation.delayBetweenDots * dot.index
                }
                SequentialAnimation {
                    loops: Animation.Infinite
                    NumberAnimation {
                        target: dot
                        property: "lift"
                        to: animation.bounce
                        duration: 500 * animation.animationDuration
                    }
                    NumberAnimation {
                        target: dot
                        property: "lift"
                        to: 0
                        duration: 500 * animation.animationDuration
                    }
                }
            }
        }
    }
}
