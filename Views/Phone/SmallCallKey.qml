import QtQuick
import Kestrune

// The small keys beside the call button: video and back.
Item {
    id: key
    required property PhoneLayout sizes
    required property string glyph
    signal clicked
    width: sizes.smallButtonWidth
    height: sizes.smallButtonHeight

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(key.width, key.height)
        height: width
        radius: width / 2
        color: Qt.rgba(1, 1, 1, touch.pressed ? 0.2 : 0)
        Icon {
            anchors.centerIn: parent
            glyph: key.glyph
            font.pixelSize: parent.width * 0.5
            color: Theme.mainWhite80
        }
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: key.clicked()
    }
}
