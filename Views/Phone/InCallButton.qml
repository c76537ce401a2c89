import QtQuick
import Kestrune

// One in-call button: a glyph on a translucent disc, with its caption under it, outside the
// button's square.
Item {
    id: button
    required property string glyph
    required property string label
    required property real size
    required property real labelSize
    width: size
    height: size

    // A dark layer under the light disc keeps the glyph readable over a bright caller picture.
    Rectangle {
        anchors.fill: parent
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
        anchors.top: parent.bottom
        anchors.topMargin: button.size / 12
        width: button.size * 1.5
        horizontalAlignment: Text.AlignHCenter
        text: button.label
        font.pixelSize: button.labelSize
        color: Theme.mainWhite80
    }
}
