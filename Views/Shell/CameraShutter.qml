import QtQuick
import Kestrune

// The shutter: a white disc in a white ring that shrinks a little while pressed. The prop takes
// no pictures.
Item {
    objectName: "CameraShutter"
    width: Metrics.w(5)
    height: width
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: Theme.mainWhite
        border.width: Math.max(3, parent.width / 22)
    }
    Rectangle {
        anchors.centerIn: parent
        width: parent.width * (tap.pressed ? 0.72 : 0.8)
        height: width
        radius: width / 2
        color: Theme.mainWhite
    }
    // A mouse area rather than a tap handler: a tap handler only watches the touch, which then
    // goes on to whatever lies under the camera screen.
    MouseArea {
        id: tap
        anchors.fill: parent
    }
}
