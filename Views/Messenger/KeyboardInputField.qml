import QtQuick
import Kestrune

// The text field of the input bar: a pill that shows what the keys have typed, with emoji in
// colour, and grows by whole lines up to five. It never takes the focus; a tap raises or lowers
// the keyboard.
Rectangle {
    id: field
    objectName: "InputField"
    required property InternalKeyboard keyboard
    readonly property keyboardMetrics metrics: keyboard.metrics
    readonly property skin skin: keyboard.skin
    readonly property int padX: metrics.fieldMarginX + Math.floor(metrics.fieldHeight / 4)
    readonly property int padY: metrics.fieldMarginY
    readonly property int iconSize: Math.floor(metrics.fieldHeight * 0.46)
    readonly property int textWidth: width - 2 * padX - iconSize - metrics.fieldMarginX
    readonly property int maxLines: 5
    readonly property int fontSize: metrics.fieldFontSize

    width: metrics.fieldWidth
    readonly property real lineHeight: text.contentHeight / Math.max(1, text.lineCount)
    height: Math.max(metrics.fieldHeight, Math.ceil(Math.min(text.lineCount, maxLines) * lineHeight) + 2 * padY)
    radius: metrics.fieldHeight / 2
    color: skin.surface
    onWidthChanged: keyboard.setInputFieldSize(width, height)
    onHeightChanged: keyboard.setInputFieldSize(width, height)
    Component.onCompleted: keyboard.setInputFieldSize(width, height)

    Item {
        id: area
        objectName: "Text Area"
        x: field.padX
        y: field.padY
        width: field.textWidth
        height: field.height - 2 * field.padY
        clip: true
        TextEdit {
            id: text
            objectName: "Text"
            width: parent.width
            // One line stands in the middle; more lines show their end.
            y: contentHeight < parent.height ? Math.floor((parent.height - contentHeight) / 2) : parent.height - contentHeight
            enabled: false
            readOnly: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            text: field.keyboard.displayedOutput
            font.family: Theme.fontFamily
            font.pixelSize: field.fontSize
            color: field.keyboard.recording ? field.keyboard.recordingColor : field.skin.text
            Connections {
                target: field.keyboard
                function onDeselectRequested() {
                    text.deselect();
                    text.focus = false;
                }
            }
        }
        KeyboardCaret {
            keyboard: field.keyboard
            editor: text
        }
    }
    PhoneText {
        x: field.padX
        width: field.textWidth
        anchors.verticalCenter: parent.verticalCenter
        visible: field.keyboard.output.length === 0
        text: "Nachricht"
        font.pixelSize: field.fontSize
        color: field.skin.textSecondary
    }
    Icon {
        glyph: "\ue412"
        x: field.width - field.padX - width
        y: field.height - Math.floor((field.metrics.fieldHeight + height) / 2)
        width: field.iconSize
        height: field.iconSize
        font.pixelSize: field.iconSize
        color: field.skin.textSecondary
    }
    TapHandler {
        gesturePolicy: TapHandler.WithinBounds
        onTapped: field.keyboard.inputTapped()
    }
}
