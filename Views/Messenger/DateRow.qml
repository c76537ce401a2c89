import QtQuick
import Kestrune

// The pill that separates two days of a chat.
Rectangle {
    id: pill
    required property string text
    required property real fontSize
    width: Metrics.w(2)
    height: Metrics.h(14)
    radius: height / 2
    color: Theme.dateBubbleColor
    PhoneText {
        objectName: "DateText"
        anchors.centerIn: parent
        width: parent.width - parent.height / 2
        horizontalAlignment: Text.AlignHCenter
        text: pill.text
        font.pixelSize: pill.fontSize
        color: Theme.mainWhite
    }
}
