import QtQuick
import Kestrune

// Two to four choices side by side, the chosen one marked; -1 marks none. Two choices are each
// nine tenths of a row button; three and four share the row's own width.
MenuRow {
    id: row
    property var captions: []
    property int active: -1
    signal chosen(int index)

    readonly property real spacing: MenuStyle.gap
    readonly property real buttonWidth: {
        const n = captions.length
        if (n <= 2)
            return MenuStyle.metrics.info_buttonVector.width * 0.9
        return (width - (n - 1) * spacing) / n * 0.9
    }

    Row {
        anchors.centerIn: parent
        spacing: row.spacing
        Repeater {
            model: row.captions
            Rectangle {
                required property int index
                required property string modelData
                readonly property bool chosen: index === row.active
                objectName: ["button_one", "button_two", "button_three", "button_four"][index]
                width: row.buttonWidth
                height: MenuStyle.metrics.info_buttonVector.height * 0.9
                radius: height / 2
                color: chosen ? MenuStyle.accentColor : MenuStyle.fieldColor
                Rectangle {
                    anchors.fill: parent
                    radius: parent.radius
                    color: MenuStyle.pressedColor
                    visible: area.pressed
                }
                PhoneText {
                    objectName: "Text"
                    anchors.centerIn: parent
                    width: parent.width - parent.height / 2
                    horizontalAlignment: Text.AlignHCenter
                    text: parent.modelData
                    font.pixelSize: MenuStyle.metrics.fontSize_r
                    font.weight: Font.Medium
                    color: parent.chosen ? MenuStyle.accentTextColor : MenuStyle.textColor
                }
                MouseArea {
                    id: area
                    anchors.fill: parent
                    onClicked: row.chosen(parent.index)
                }
            }
        }
    }
}
