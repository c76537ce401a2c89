import QtQuick
import Kestrune

// An unread indicator of the status bar: its glyph in the bar's colour, and over its upper
// right corner a red badge with the count, which keeps its own colours on any background.
Item {
    id: indicator
    required property string glyph
    required property string count
    required property real size
    property color color: Theme.mainWhite
    readonly property real badgeSize: size / 2
    // The badge stands a quarter of the glyph out to the right.
    width: size + (badge.visible ? size / 4 : 0)
    height: parent ? parent.height : size

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        width: indicator.size
        height: indicator.size
        glyph: indicator.glyph
        font.pixelSize: indicator.size * 0.85
        color: indicator.color
    }
    CountBadge {
        id: badge
        objectName: "InboxImage"
        x: indicator.size - indicator.size / 4
        y: (indicator.height - indicator.size) / 2 - indicator.badgeSize / 8
        width: indicator.badgeSize
        count: indicator.count
    }
}
