import QtQuick
import Kestrune

// One row of the options' time buttons: hours, minutes and seconds, adding or taking away one.
// An equal space stands before each button, so the last one ends at the row's right edge.
Row {
    id: buttons
    required property Recorder recorder
    required property bool up
    readonly property int buttonWidth: Metrics.w(4)

    width: parent.width
    spacing: (width - 3 * buttonWidth) / 3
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
