import QtQuick
import Kestrune

// A level picture of five steps (0 to 4): the whole glyph faint, and over it the part that the
// level fills, bright: from the left for the signal wedge, from the bottom for the WLAN fan.
Item {
    id: icon
    required property string glyph
    required property int level
    required property bool fillFromLeft
    required property real size
    property color color: Theme.mainWhite
    width: size
    height: size

    readonly property real share: [0, 0.38, 0.58, 0.78, 1][Math.max(0, Math.min(4, level))]

    Icon {
        anchors.fill: parent
        glyph: icon.glyph
        font.pixelSize: icon.size
        color: icon.color
        opacity: 0.3
    }
    Item {
        clip: true
        width: icon.fillFromLeft ? icon.size * icon.share : icon.size
        height: icon.fillFromLeft ? icon.size : icon.size * icon.share
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        Icon {
            x: 0
            y: parent.height - icon.size
            width: icon.size
            height: icon.size
            glyph: icon.glyph
            font.pixelSize: icon.size
            color: icon.color
        }
    }
}
