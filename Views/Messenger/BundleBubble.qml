import QtQuick
import Kestrune

// Several pictures in one message: two side by side, three as one over two, four or more as a
// square of four with the count of the rest on the fourth.
Rectangle {
    id: bubble
    objectName: "genericPictureBubble"
    required property string pictures
    required property string orientations
    required property string timeText
    required property color timeColor
    readonly property int amount: pictures === "" ? 0 : pictures.split(",").length
    readonly property real side: Math.floor(Metrics.screenWidth / 3) * 2
    width: side
    height: side
    radius: Metrics.h(50)
    color: "#2a2d33"
    clip: true

    PhoneText {
        objectName: "Text"
        visible: bubble.amount > 4
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: parent.width / 2
        height: parent.height / 2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: "+" + (bubble.amount - 4)
        font.pixelSize: Metrics.h(20)
        color: Theme.mainWhite
    }
}
