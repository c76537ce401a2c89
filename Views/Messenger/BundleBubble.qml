import QtQuick
import Kestrune

// Several pictures in one message: two side by side, three as one over two, four or more as a
// square of four with the count of the rest on the fourth.
Rectangle {
    id: bubble
    objectName: "genericPictureBubble"
    required property var bundle
    required property int amount
    required property string orientations
    required property string timeText
    required property color timeColor
    readonly property real side: Math.floor(Metrics.screenWidth / 3) * 2
    readonly property real gap: Metrics.w(200)
    width: side
    height: side
    radius: Metrics.w(60)
    color: "#2a2d33"

    // Cell i: its place in the bubble, by the number of pictures.
    function cell(i: int): rect {
        const half = (side - gap) / 2;
        if (amount === 2)
            return Qt.rect(i * (half + gap), 0, half, side);
        if (amount === 3)
            return i === 0 ? Qt.rect(0, 0, side, half) : Qt.rect((i - 1) * (half + gap), half + gap, half, half);
        return Qt.rect((i % 2) * (half + gap), Math.floor(i / 2) * (half + gap), half, half);
    }

    Repeater {
        model: bubble.bundle.length
        delegate: PictureImage {
            required property int index
            objectName: "Image_" + (index + 1)
            readonly property rect place: bubble.cell(index)
            x: place.x
            y: place.y
            width: place.width
            height: place.height
            picture: bubble.bundle[index]
        }
    }
    Rectangle {
        visible: bubble.amount > 4
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: (bubble.side - bubble.gap) / 2
        height: width
        color: Qt.rgba(0, 0, 0, 0.45)
        PhoneText {
            objectName: "Text"
            anchors.centerIn: parent
            text: "+" + (bubble.amount - 4)
            font.pixelSize: Metrics.h(20)
            color: Theme.mainWhite
        }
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
