import QtQuick
import Kestrune

// One row of the options' time buttons: hours, minutes and seconds, adding or taking away one.
// Equal spaces stand before, between and after the buttons, so the row keeps its margins.
Row {
    id: buttons
    required property Recorder recorder
    required property bool up
    readonly property int buttonWidth: Metrics.w(4)

    width: parent.width
    spacing: (width - 3 * buttonWidth) / 4
    leftPadding: spacing
    Repeater {
        model: [["hour", "Stunde"], ["minute", "Minute"], ["second", "Sekunde"]]
        delegate: RecorderButton {
            id: button
            required property var modelData
            objectName: (buttons.up ? "Plus" : "Minus") + button.modelData[1]
            width: buttons.buttonWidth
            height: Metrics.h(18)
            fontSize: Metrics.w(30)
            text: (buttons.up ? "+ " : "- ") + button.modelData[1]
            onClicked: buttons.recorder.SetTime(button.modelData[0], buttons.up)
        }
    }
}
