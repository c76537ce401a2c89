import QtQuick
import Kestrune

// One row of the options' time buttons: hours, minutes and seconds, adding or taking away one.
Row {
    id: row
    required property Recorder recorder
    required property bool up
    readonly property int buttonWidth: Metrics.w(4)

    width: parent.width
    spacing: (width - 3 * buttonWidth) / 4
    leftPadding: spacing
    Repeater {
        model: [["hour", "Stunde"], ["minute", "Minute"], ["second", "Sekunde"]]
        delegate: PillButton {
            required property var modelData
            objectName: (row.up ? "Plus" : "Minus") + modelData[1]
            width: row.buttonWidth
            height: Metrics.h(18)
            text: (row.up ? "+ " : "- ") + modelData[1]
            onClicked: row.recorder.SetTime(modelData[0], row.up)
        }
    }
}
