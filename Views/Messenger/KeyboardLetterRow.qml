import QtQuick
import Kestrune

// A row of character keys: the digits, or a letter row of the current mode. The third letter row
// has shift in front and backspace behind. The keys stay as they are when the mode relabels
// them, so that a finger on one is never cut off.
Row {
    id: row
    required property InternalKeyboard keyboard
    required property var labels
    required property string namePrefix
    // Letters and symbols end one-shot capitals; digits only type.
    property bool letters: true
    property bool withShift: false
    property real keyWidth: keyboard.metrics.keyWidth
    readonly property int keyCount: labels.length

    KeyboardIconKey {
        objectName: "ShiftKey"
        visible: row.withShift
        keyboard: row.keyboard
        // An arrow in lower case, the arrow on a bar with capitals.
        glyph: row.keyboard.shiftIcon > 0 ? "\ue318" : "\ue5d8"
        glyphScale: row.keyboard.shiftIcon > 0 ? 1.6 : 1
        onActivated: row.keyboard.shift()
    }
    Repeater {
        model: row.keyCount
        delegate: KeyboardKey {
            required property int index
            objectName: row.namePrefix + index
            keyboard: row.keyboard
            capWidth: row.keyWidth
            label: row.labels[index] ?? ""
            onActivated: row.letters ? row.keyboard.typeLetter(label) : row.keyboard.Write(label)
        }
    }
    KeyboardIconKey {
        objectName: "BackspaceKey"
        visible: row.withShift
        keyboard: row.keyboard
        glyph: "\ue14a"
        onActivated: row.keyboard.Backspace()
    }
}
