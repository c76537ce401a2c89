import QtQuick
import Kestrune

// The bottom row: the symbol switch, comma, space bar, full stop and return. It is one gap
// narrower than a letter row, so its outer keys reach a whole gap to the edges.
Row {
    id: row
    required property InternalKeyboard keyboard
    readonly property keyboardMetrics metrics: keyboard.metrics
    readonly property real c: metrics.keyWidth
    readonly property int s: metrics.spacing

    KeyboardKey {
        objectName: "SymbolKey"
        keyboard: row.keyboard
        label: "#?!"
        preview: false
        capWidth: 2 * row.c + row.s
        padLeft: row.s
        fontSize: row.metrics.symbolSwitchSize
        onActivated: row.keyboard.symbolSwitch()
    }
    KeyboardKey {
        objectName: "CommaKey"
        keyboard: row.keyboard
        label: ","
        onActivated: row.keyboard.Write(",")
    }
    KeyboardKey {
        objectName: "SpaceKey"
        keyboard: row.keyboard
        capWidth: 5 * row.c + 3 * row.s
        onActivated: row.keyboard.Write(" ")
    }
    KeyboardKey {
        objectName: "PeriodKey"
        keyboard: row.keyboard
        label: "."
        onActivated: row.keyboard.Write(".")
    }
    // The return key has no action in a chat: a message goes with the send button.
    KeyboardIconKey {
        objectName: "ReturnKey"
        keyboard: row.keyboard
        glyph: "\ue31b"
        padRight: row.s
    }
}
