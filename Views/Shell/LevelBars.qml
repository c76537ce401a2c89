import QtQuick
import Kestrune

// The recorder's 32 red level bars, side by side across the middle of the screen, each
// growing up from a common base line.
Item {
    id: bars
    objectName: "LevelBars"
    required property AudioVisualizer visualizer
    required property real baseY
    // No bar reaches above this line.
    required property real topLimit
    readonly property real increment: Metrics.w(64)
    readonly property real allLength: 32 + 30 * increment
    readonly property real heightScale: Metrics.screenHeight / 1200

    anchors.fill: parent
    visible: visualizer.open

    Repeater {
        model: bars.visualizer.heights.length
        delegate: Rectangle {
            required property int index
            readonly property real level: bars.visualizer.heights[index] * bars.heightScale
            objectName: "spectrumPanel" + index
            x: Metrics.screenWidth / 2 - bars.allLength / 2 + index * bars.increment
            width: Math.max(2, bars.increment * 0.6)
            height: Math.max(width / 2, Math.min(level, bars.baseY - bars.topLimit))
            y: bars.baseY - height
            radius: width / 3
            color: Qt.rgba(1, 0, 0, 1)
            border.color: Qt.rgba(1, 1, 1, 0.5)
            border.width: Math.max(1, width / 10)
        }
    }
}
