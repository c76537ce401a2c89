import QtQuick
import Kestrune

// The strip of icon keys above the others. The first opens and closes the emoji page when the
// scene offers emoji, and shows the way back to the letters while the page is open; the others
// are there to be seen.
Row {
    id: bar
    required property InternalKeyboard keyboard
    readonly property keyboardMetrics metrics: keyboard.metrics
    readonly property var glyphs: ["\ue24e", "\ue8e2", "\ue14f", "\ue40a", "\ue8b8", "\ue5d3"]
    // Whole pixels, the last cell taking what is left.
    readonly property int cellWidth: Math.floor(metrics.screenWidth / glyphs.length)

    Repeater {
        model: bar.glyphs.length
        delegate: Item {
            id: cell
            required property int index
            objectName: "TopBarIcon" + index
            width: index < bar.glyphs.length - 1 ? bar.cellWidth : bar.metrics.screenWidth - (bar.glyphs.length - 1) * bar.cellWidth
            height: bar.metrics.rowHeight + bar.metrics.spacing

            KeyboardKeyCap {
                keyboard: bar.keyboard
                x: bar.metrics.sideMargin
                y: bar.metrics.spacing / 2
                width: parent.width - 2 * bar.metrics.sideMargin
                height: bar.metrics.rowHeight
                pressed: tap.pressed
                Icon {
                    anchors.centerIn: parent
                    glyph: cell.index === 0 && bar.keyboard.emojis ? "\ue312" : bar.glyphs[cell.index]
                    width: parent.height
                    height: parent.height
                    font.pixelSize: Math.round(parent.height * 0.42)
                    color: bar.keyboard.skin.text
                }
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
