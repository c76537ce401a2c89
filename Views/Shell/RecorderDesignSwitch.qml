import QtQuick
import Kestrune

// A two-choice switch between the recorder's background designs.
Rectangle {
    id: control
    objectName: "RecorderDesign"
    required property var names
    required property int current
    signal chosen(int design)

    width: Math.round(Metrics.screenWidth / 2.5) * 2
    height: Metrics.h(18)
    radius: height / 2
    color: Qt.rgba(1, 1, 1, 0.12)
    Row {
        anchors.fill: parent
        Repeater {
            model: control.names
            delegate: Rectangle {
                id: choice
                required property string modelData
                required property int index
                objectName: "Design" + modelData
                width: control.width / 2
                height: control.height
                radius: height / 2
                color: control.current === index ? (index === 0 ? "#e53935" : "#f2f2f2") : "transparent"
                PhoneText {
                    anchors.centerIn: parent
                    width: parent.width - parent.height / 2
                    horizontalAlignment: Text.AlignHCenter
                    text: choice.modelData
                    font.pixelSize: Metrics.w(15)
                    color: control.current === 1 && choice.index === 1 ? Theme.mainBlack : Theme.mainWhite
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: control.chosen(choice.index)
                }
            }
        }
    }
}
