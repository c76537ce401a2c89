import QtQuick
import Kestrune

// The battery: a rounded frame with its pole, filled from the left by the charge.
Item {
    id: battery
    required property real size
    required property real fill
    property color fillColor: Theme.mainWhite
    property color frameColor: Theme.mainWhite
    width: size
    height: size

    Rectangle {
        id: frame
        objectName: "BatteryBG"
        width: battery.size * 0.86
        height: battery.size * 0.5
        anchors.verticalCenter: parent.verticalCenter
        radius: height * 0.28
        color: "transparent"
        border.color: battery.frameColor
        border.width: Math.max(2, battery.size / 16)
        opacity: 0.9
        Rectangle {
            objectName: "BatteryFill"
            x: frame.border.width * 1.6
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height - frame.border.width * 3.2
            width: Math.max(0, (parent.width - frame.border.width * 3.2) * battery.fill)
            radius: height * 0.2
            color: battery.fillColor
        }
    }
    Rectangle {
        anchors.left: frame.right
        anchors.leftMargin: battery.size / 40
        anchors.verticalCenter: parent.verticalCenter
        width: battery.size * 0.07
        height: frame.height * 0.4
        radius: width / 2
        color: battery.frameColor
        opacity: 0.9
    }
}
