import QtQuick
import Kestrune

// The caller's round picture. Without one it leaves a soft disc with a figure, as a phone
// shows a caller it has no picture of.
Item {
    id: mask
    required property shownPicture picture
    required property bool pictureVisible
    // Over a full-screen caller picture a missing round picture leaves nothing.
    property bool placeholder: true
    property real size: 100
    readonly property string source: "" + picture.source
    readonly property bool hasPicture: pictureVisible && source !== ""
    width: size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        visible: !mask.hasPicture && mask.placeholder
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#5b7796" }
            GradientStop { position: 1.0; color: "#2c3e56" }
        }
        Icon {
            anchors.centerIn: parent
            glyph: "\ue7fd"
            font.pixelSize: parent.width * 0.6
            color: Qt.rgba(1, 1, 1, 0.82)
        }
    }
    // The store cuts the picture round once; turned upright, a round picture keeps its shape.
    Image {
        objectName: "call_profilePicture"
        anchors.fill: parent
        visible: mask.hasPicture
        source: mask.hasPicture ? mask.picture.rounded : ""
        rotation: -mask.picture.turn
        sourceSize.width: mask.size
        sourceSize.height: mask.size
        fillMode: Image.PreserveAspectCrop
        smooth: true
    }
}
