import QtQuick
import Kestrune

// A text message: a rounded bubble as wide as its text, up to seven tenths of the screen, with
// its time at the bottom right.
Rectangle {
    id: bubble
    objectName: incoming ? "genericInBubble" : "genericOutBubble"
    required property string text
    required property bool incoming
    required property string timeText
    required property color timeColor
    property bool italic: false
    readonly property int pad: Metrics.w(30)
    readonly property int maxWidth: Math.floor(Metrics.screenWidth * 0.7)
    readonly property real timeWidth: time.visible ? time.implicitWidth + pad / 2 : 0

    width: Math.min(maxWidth, Math.max(label.implicitWidth + timeWidth, label.contentWidth) + 2 * pad)
    height: label.height + 2 * pad * 0.7 + (time.visible && wrapsUnderTime ? time.height * 0.8 : 0)
    radius: Metrics.h(50)
    // Long texts leave the time below their last line.
    readonly property bool wrapsUnderTime: label.lineCount > 1 || label.implicitWidth + timeWidth > maxWidth - 2 * pad

    PhoneText {
        id: label
        objectName: "Text"
        x: bubble.pad
        y: bubble.pad * 0.7
        width: Math.min(implicitWidth, bubble.maxWidth - 2 * bubble.pad)
        text: bubble.text
        wrapMode: Text.Wrap
        elide: Text.ElideNone
        fontSizeMode: Text.FixedSize
        font.pixelSize: Metrics.h(50)
        font.italic: bubble.italic
        // Dark text on a light bubble colour.
        color: bubble.color.hslLightness > 0.72 ? "#15171a" : Theme.mainWhite
    }
    PhoneText {
        id: time
        objectName: "TimeText"
        visible: bubble.timeText !== ""
        anchors.right: parent.right
        anchors.rightMargin: bubble.pad * 0.8
        anchors.bottom: parent.bottom
        anchors.bottomMargin: bubble.pad * 0.45
        text: bubble.timeText
        fontSizeMode: Text.FixedSize
        font.pixelSize: Metrics.h(70)
        color: bubble.timeColor
    }
}
