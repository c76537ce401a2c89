import QtQuick
import Kestrune

// The keyboard panel: the icon strip, the digit row and three letter rows (or the emoji page in
// their place), and the bottom row. Its colour runs on down behind the navigation bar.
Rectangle {
    id: panel
    objectName: "keyboardPanel"
    required property InternalKeyboard keyboard
    readonly property keyboardMetrics metrics: keyboard.metrics
    // The outer keys' touch areas reach the screen's edges.
    readonly property real rowPadding: metrics.sideMargin - metrics.spacing / 2

    width: metrics.screenWidth
    height: metrics.keyboardHeight + metrics.navigationHeight
    color: keyboard.skin.background

    Column {
        y: panel.metrics.marginTop - panel.metrics.spacing / 2

        KeyboardTopBar {
            keyboard: panel.keyboard
        }
        KeyboardLetterRow {
            objectName: "numbersPanel"
            visible: !panel.keyboard.emojis
            leftPadding: panel.rowPadding
            keyboard: panel.keyboard
            labels: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"]
            namePrefix: "Digit"
            letters: false
            // Ten digits share the width of eleven letters.
            keyWidth: (panel.metrics.screenWidth - 2 * panel.metrics.sideMargin - 9 * panel.metrics.spacing) / 10
        }
        KeyboardLetterRow {
            objectName: "firstRowPanel"
            visible: !panel.keyboard.emojis
            leftPadding: panel.rowPadding
            keyboard: panel.keyboard
            labels: panel.keyboard.firstRow
            namePrefix: "Letter1_"
        }
        KeyboardLetterRow {
            objectName: "secondRowPanel"
            visible: !panel.keyboard.emojis
            leftPadding: panel.rowPadding
            keyboard: panel.keyboard
            labels: panel.keyboard.secondRow
            namePrefix: "Letter2_"
        }
        KeyboardLetterRow {
            objectName: "thirdRowPanel"
            visible: !panel.keyboard.emojis
            leftPadding: panel.rowPadding
            keyboard: panel.keyboard
            labels: panel.keyboard.thirdRow
            namePrefix: "Letter3_"
            withShift: true
        }
        KeyboardEmojiPage {
            visible: panel.keyboard.emojis
            keyboard: panel.keyboard
        }
        KeyboardBottomRow {
            objectName: "bottomPanel"
            leftPadding: panel.rowPadding
            keyboard: panel.keyboard
        }
    }
}
