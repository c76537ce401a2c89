import QtQuick
import Kestrune

// A function key drawn with a glyph: shift, backspace or return. It acts as the finger lands.
Item {
    id: key
    required property InternalKeyboard keyboard
    required property string glyph
    readonly property keyboardMetrics metrics: keyboard.metrics
    property real capWidth: 2 * metrics.keyWidth + metrics.spacing
    property real padLeft: metrics.spacing / 2
    property real padRight: metrics.spacing / 2
    // Some glyphs sit smaller in their box than others.
    property real glyphScale: 1
    signal activated

    width: capWidth + padLeft + padRight
    height: metrics.rowHeight + metrics.spacing

    KeyboardKeyCap {
        keyboard: key.keyboard
        x: key.padLeft
        y: key.metrics.spacing / 2
        width: key.capWidth
        height: key.metrics.rowHeight
        pressed: tap.pressed
        Icon {
            anchors.centerIn: parent
            glyph: key.glyph
            width: parent.height
            height: parent.height
            font.pixelSize: Math.round(parent.height * 0.42 * key.glyphScale)
            color: key.keyboard.skin.text
        }
    }
    TapHandler {
        id: tap
        gesturePolicy: TapHandler.WithinBounds
        onPressedChanged: if (pressed)
            key.activated()
    }
}
