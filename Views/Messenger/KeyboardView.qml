import QtQuick
import Kestrune

// The chat window's keyboard and input bar. Lowered, the bar sits just above the navigation
// bar; raised, the keyboard stands between them. The chat window includes it over its history.
Item {
    id: view
    required property InternalKeyboard keyboard
    readonly property keyboardMetrics metrics: keyboard.metrics

    width: metrics.screenWidth
    height: metrics.screenHeight
    visible: keyboard.shown

    KeyboardPanel {
        keyboard: view.keyboard
        y: view.height - view.keyboard.keyboardBottom - view.metrics.keyboardHeight
        visible: view.keyboard.isActive
    }
    KeyboardInputBar {
        keyboard: view.keyboard
        y: view.height - view.keyboard.inputBarBottom - height
    }
}
