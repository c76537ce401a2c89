import QtQuick
import Kestrune

// The caller's round picture. A caller without one, or whose picture is switched off, leaves
// the circle empty.
Item {
    id: mask
    required property shownPicture picture
    required property bool pictureVisible
    property real size: 100
    readonly property bool hasPicture: pictureVisible && ("" + picture.source) !== ""
    width: size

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
