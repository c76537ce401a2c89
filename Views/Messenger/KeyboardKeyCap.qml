import QtQuick
import Kestrune

// The drawn part of a key: a rounded cap in the skin's key colour, darker while pressed. The
// classic style has crisper corners and a shadow line at the cap's foot.
Item {
    id: cap
    required property InternalKeyboard keyboard
    property bool pressed: false
    property bool special: false
    property color fill: special ? keyboard.skin.surfaceHigh : keyboard.skin.surface
    readonly property int shadow: keyboard.classicStyle ? Math.max(1, Math.floor(keyboard.metrics.screenHeight / 800)) : 0
    readonly property real corner: Math.round(height * (keyboard.classicStyle ? 0.08 : 0.18))

    Rectangle {
        anchors.fill: parent
        visible: cap.shadow > 0
        radius: cap.corner
        color: cap.keyboard.skin.divider
    }
    Rectangle {
        width: parent.width
        height: parent.height - cap.shadow
        radius: cap.corner
        color: cap.pressed ? cap.keyboard.skin.pressed : cap.fill
    }
}
