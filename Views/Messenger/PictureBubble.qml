import QtQuick
import Kestrune

// A picture message in a rounded frame, upright by its orientation and in its own proportions,
// with its time laid over the bottom.
Item {
    id: bubble
    objectName: "framelessPictureBubble"
    required property shownPicture shown
    required property color frameColor
    required property string orientation
    required property string timeText
    required property color timeColor
    // The picture two thirds of the screen wide as it is stored, in the box its turn gives it.
    readonly property size box: bubble.shown.boxAtWidth(Metrics.screenWidth - Metrics.screenWidth / 3.0)
    width: box.width > 0 ? Math.round(box.width) : Math.floor(Metrics.screenWidth - Metrics.screenWidth / 3.0)
    height: box.height > 0 ? Math.round(box.height) : width * 0.75

    Rectangle {
        anchors.fill: parent
        radius: Metrics.w(60)
        color: bubble.frameColor
    }
    PictureImage {
        objectName: "Image"
        anchors.fill: parent
        anchors.margins: Metrics.w(200)
        picture: bubble.shown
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
