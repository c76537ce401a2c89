import QtQuick
import Kestrune

// One in-call button: a glyph on a translucent disc over its caption.
Column {
    id: button
    required property string glyph
    required property string label
    required property real size
    required property real labelSize
    spacing: size / 12

    // A dark layer under the light disc keeps the glyph readable over a bright caller picture.
    Rectangle {
        width: button.size
        height: button.size
        radius: width / 2
        color: Qt.rgba(0, 0, 0, 0.2)
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.rgba(1, 1, 1, 0.12)
        }
        Icon {
            anchors.centerIn: parent
            glyph: button.glyph
            font.pixelSize: button.size * 0.45
        }
    }
    PhoneText {
        anchors.horizontalCenter: parent.horizontalCenter
        width: button.size * 1.5
        horizontalAlignment: Text.AlignHCenter
        text: button.label
        font.pixelSize: button.labelSize
        color: Theme.mainWhite80
    }
}
