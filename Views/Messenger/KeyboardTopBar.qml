import QtQuick
import Kestrune

// The strip of icons above the keys. The first opens and closes the emoji page when the scene
// offers emoji; the others are there to be seen.
Row {
    id: bar
    required property InternalKeyboard keyboard
    readonly property keyboardMetrics metrics: keyboard.metrics
    readonly property var glyphs: ["\ue24e", "\ue8e2", "\ue14f", "\ue40a", "\ue8b8", "\ue5d3"]

    Repeater {
        model: bar.glyphs.length
        delegate: Item {
            id: cell
            required property int index
            readonly property bool lit: index === 0 && bar.keyboard.emojis
            objectName: "TopBarIcon" + index
            // Whole pixels, the last cell taking what is left.
            width: index < bar.glyphs.length - 1 ? Math.floor(bar.metrics.screenWidth / bar.glyphs.length) : bar.metrics.screenWidth - (bar.glyphs.length - 1) * Math.floor(bar.metrics.screenWidth / bar.glyphs.length)
            height: bar.metrics.rowHeight + bar.metrics.spacing

            Rectangle {
                anchors.centerIn: parent
                width: Math.round(bar.metrics.rowHeight * 0.72)
                height: width
                radius: width / 2
                color: tap.pressed ? bar.keyboard.skin.pressed : bar.keyboard.skin.surfaceHigh
                visible: tap.pressed || cell.lit
            }
            Icon {
                anchors.centerIn: parent
                glyph: bar.glyphs[cell.index]
                width: bar.metrics.rowHeight
                height: width
                font.pixelSize: Math.round(bar.metrics.rowHeight * 0.44)
                color: cell.lit ? bar.keyboard.skin.accent : bar.keyboard.skin.textSecondary
            }
            TapHandler {
                id: tap
                gesturePolicy: TapHandler.WithinBounds
                onPressedChanged: if (pressed)
                    bar.keyboard.pressTopBarIcon(cell.index)
            }
        }
    }
}
