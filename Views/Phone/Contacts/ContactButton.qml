import QtQuick
import Kestrune

// A round glyph button of a contact panel, darker while pressed. A MouseArea, since the
// panels lie in a flickable list.
Rectangle {
    id: button
    required property string glyph
    property color ink: Theme.mainWhite
    property real glyphScale: 0.55
    property bool filled: true
    signal clicked

    radius: Math.min(width, height) / 2
    color: !filled ? "transparent" : press.pressed ? Qt.rgba(1, 1, 1, 0.26) : Qt.rgba(1, 1, 1, 0.12)

    Icon {
        objectName: "ContactButtonGlyph"
        anchors.centerIn: parent
        glyph: button.glyph
        width: parent.width
        height: parent.height
        font.pixelSize: Math.min(parent.width, parent.height) * button.glyphScale
        color: button.ink
        opacity: press.pressed && !button.filled ? 0.6 : 1
    }
    MouseArea {
        id: press
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
