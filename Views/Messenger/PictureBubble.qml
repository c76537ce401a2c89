import QtQuick
import Kestrune

// A picture message: the picture two thirds of the screen wide in a rounded frame, upright by
// its orientation and in its own proportions, with its time laid over the bottom.
Item {
    id: bubble
    objectName: "framelessPictureBubble"
    required property shownPicture shown
    required property string orientation
    required property string timeText
    required property color timeColor
    readonly property bool quarterTurn: Math.abs(shown.turn) % 180 === 90
    // The picture's size as it stands upright.
    readonly property real uprightWidth: quarterTurn ? shown.size.height : shown.size.width
    readonly property real uprightHeight: quarterTurn ? shown.size.width : shown.size.height
    width: Math.floor(Metrics.screenWidth - Metrics.screenWidth / 3.0)
    height: uprightWidth > 0 ? Math.min(width * uprightHeight / uprightWidth, Metrics.screenHeight / 2) : width * 0.75

    Rectangle {
        anchors.fill: parent
        radius: Metrics.w(60)
        color: "#2a2d33"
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
