import QtQuick
import Kestrune

// The emoji page in place of the digit and letter rows: the sheet in colour, ten to a row,
// scrolled by a drag. A cell types its emoji when tapped, so that a drag only scrolls.
GridView {
    id: page
    objectName: "emojiRect"
    required property InternalKeyboard keyboard
    readonly property keyboardMetrics metrics: keyboard.metrics

    width: metrics.screenWidth
    height: 4 * (metrics.rowHeight + metrics.spacing)
    cellWidth: metrics.emojiCell
    cellHeight: metrics.emojiCell
    leftMargin: Math.floor((width - 10 * cellWidth) / 2)
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    model: keyboard.emojiGlyphs

    delegate: Item {
        id: cell
        required property string modelData
        required property int index
        objectName: "EmojiCell" + index
        width: page.cellWidth
        height: page.cellHeight

        Rectangle {
            anchors.centerIn: parent
            width: Math.round(parent.width * 0.9)
            height: width
            radius: width / 2
            color: page.keyboard.skin.pressed
            visible: tap.pressed
        }
        PhoneText {
            objectName: "emojiCode"
            anchors.centerIn: parent
            text: cell.modelData
            font.pixelSize: page.metrics.textSize
        }
        TapHandler {
            id: tap
            onTapped: page.keyboard.typeEmoji(cell.index)
        }
    }
}
