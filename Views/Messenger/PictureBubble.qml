import QtQuick
import Kestrune

// A picture message: the picture in a rounded frame two thirds of the screen wide, turned by
// its orientation, with its time laid over the bottom.
Rectangle {
    id: bubble
    objectName: "framelessPictureBubble"
    required property string picture
    required property string orientation
    required property string timeText
    required property color timeColor
    width: Math.floor(Metrics.screenWidth - Metrics.screenWidth / 3.0)
    height: width * 0.75
    radius: Metrics.h(50)
    color: "#2a2d33"
    clip: true

    Icon {
        objectName: "Image"
        anchors.centerIn: parent
        glyph: "\ue3f4"
        width: parent.width / 5
        height: width
        font.pixelSize: width
        color: Theme.mainWhite80
    }
    PhoneText {
        visible: bubble.timeText !== ""
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Metrics.w(30)
        text: bubble.timeText
        font.pixelSize: Metrics.h(70)
        color: bubble.timeColor
    }
}
