import QtQuick
import Kestrune

// A round button of the input bar. A plain one is only a glyph and takes no touch; the others
// act as soon as the finger lands, and darken while it stays.
Item {
    id: button
    required property InternalKeyboard keyboard
    required property string glyph
    property bool plain: false
    property color fill: keyboard.skin.surfaceHigh
    property color ink: keyboard.skin.text
    signal activated

    width: keyboard.metrics.barButton
    height: keyboard.metrics.fieldHeight

    Rectangle {
        id: disc
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height)
        height: width
        radius: width / 2
        color: button.fill
        visible: !button.plain
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.mainBlack
            opacity: tap.pressed ? 0.2 : 0
        }
    }
    Icon {
        anchors.centerIn: parent
        glyph: button.glyph
        width: disc.width
        height: disc.width
        font.pixelSize: Math.round(disc.width * (button.plain ? 0.62 : 0.5))
        color: button.plain ? button.keyboard.skin.textSecondary : button.ink
    }
    TapHandler {
        id: tap
        enabled: !button.plain
        gesturePolicy: TapHandler.WithinBounds
        onPressedChanged: if (pressed)
            button.activated()
    }
}
