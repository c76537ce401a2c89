import QtQuick
import Kestrune

// The input bar: the plus button, the text field, and the voice and send buttons. It grows with
// the lines of the field; the buttons stay at its foot.
Rectangle {
    id: bar
    objectName: "inputFieldPanel"
    required property InternalKeyboard keyboard
    readonly property keyboardMetrics metrics: keyboard.metrics
    readonly property skin skin: keyboard.skin
    // The buttons and the field take whole pixels; what is left over goes to both sides.
    readonly property int startX: metrics.barLeft + Math.floor((width - 10 * metrics.barButton - 3 * metrics.barSpacing - 2 * metrics.barLeft) / 2)
    readonly property int foot: Math.floor((metrics.inputBarHeight - metrics.fieldHeight) / 2)

    width: metrics.screenWidth
    height: keyboard.inputBarHeight
    color: skin.background

    Rectangle {
        width: parent.width
        height: Math.max(1, Math.floor(bar.metrics.screenHeight / 1200))
        color: bar.skin.divider
    }
    KeyboardBarButton {
        objectName: "plusBtn"
        keyboard: bar.keyboard
        x: bar.startX
        y: bar.height - bar.foot - height
        glyph: "\ue145"
        plain: true
    }
    KeyboardInputField {
        keyboard: bar.keyboard
        x: bar.startX + bar.metrics.barButton + bar.metrics.barSpacing
        y: bar.height - bar.foot - height
    }
    KeyboardBarButton {
        objectName: "voiceMsgBtn"
        keyboard: bar.keyboard
        x: bar.startX + 8 * bar.metrics.barButton + 2 * bar.metrics.barSpacing
        y: bar.height - bar.foot - height
        glyph: "\ue029"
        fill: bar.keyboard.recording ? Theme.mainRed : bar.skin.surfaceHigh
        ink: bar.keyboard.recording ? Theme.mainWhite : bar.skin.text
        onActivated: bar.keyboard.voice()
    }
    KeyboardBarButton {
        objectName: "sendBtn"
        keyboard: bar.keyboard
        x: bar.startX + 9 * bar.metrics.barButton + 3 * bar.metrics.barSpacing
        y: bar.height - bar.foot - height
        glyph: "\ue163"
        fill: bar.skin.accent
        ink: bar.skin.accentInk
        onActivated: bar.keyboard.send()
    }
}
