import QtQuick
import Kestrune

// Two to four choices side by side, the chosen one marked; -1 marks none.
MenuRow {
    id: row
    property var captions: []
    property int active: -1
    signal chosen(int index)

    Rectangle {
        id: track
        anchors.centerIn: parent
        width: parent.width - MenuStyle.gap * 4
        height: MenuStyle.metrics.info_buttonVector.height * 0.9
        radius: height / 2
        color: MenuStyle.fieldColor
        Row {
            anchors.fill: parent
            anchors.margins: Math.max(3, track.height / 16)
            Repeater {
                model: row.captions
                Rectangle {
                    required property int index
                    required property string modelData
                    objectName: ["button_one", "button_two", "button_three", "button_four"][index]
                    width: parent.width / row.captions.length
                    height: parent.height
                    radius: height / 2
                    color: index === row.active ? MenuStyle.accentColor : "transparent"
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
                        color: parent.index === row.active ? MenuStyle.accentTextColor : MenuStyle.textColor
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
}
