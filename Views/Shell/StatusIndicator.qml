import QtQuick
import Kestrune

// An unread indicator of the status bar: its glyph with a small count beside it.
Item {
    id: indicator
    required property string glyph
    required property string count
    required property real size
    property color color: Theme.mainWhite
    width: size + (number.visible ? number.implicitWidth : 0)
    height: parent ? parent.height : size

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        width: indicator.size
        height: indicator.size
        glyph: indicator.glyph
        font.pixelSize: indicator.size * 0.85
        color: indicator.color
    }
    PhoneText {
        id: number
        objectName: "InboxInt"
        visible: indicator.count !== ""
        x: indicator.size
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: -indicator.size / 4
        text: indicator.count
        font.pixelSize: indicator.size / 2
        font.weight: Font.Medium
        color: indicator.color
        fontSizeMode: Text.FixedSize
    }
}
