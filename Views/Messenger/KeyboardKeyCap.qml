import QtQuick
import Kestrune

// The drawn part of a key: a rounded cap in the one key colour of the design, darker while
// pressed.
Rectangle {
    id: cap
    required property InternalKeyboard keyboard
    property bool pressed: false
    radius: Math.round(height * 0.18)
    color: pressed ? keyboard.skin.pressed : keyboard.skin.surface
}
