import QtQuick
import Kestrune

// The blinking caret after the last typed character, while the keyboard is raised.
Rectangle {
    id: caret
    required property InternalKeyboard keyboard
    required property TextEdit editor
    readonly property rect end: editor.positionToRectangle(editor.length)

    x: editor.x + end.x
    y: editor.y + end.y
    width: Math.max(2, Math.floor(keyboard.metrics.screenWidth / 300))
    height: end.height
    color: keyboard.skin.accent
    visible: keyboard.isActive && !keyboard.recording

    SequentialAnimation on opacity {
        running: caret.visible
        loops: Animation.Infinite
        PropertyAction {
            value: 1
        }
        PauseAnimation {
            duration: 500
        }
        PropertyAction {
            value: 0
        }
        PauseAnimation {
            duration: 500
        }
    }
}
