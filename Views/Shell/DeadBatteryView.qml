import QtQuick
import Kestrune

// The empty-battery screen: the flat battery and the plug, on black.
Rectangle {
    id: screen
    objectName: "DBCanvas"
    color: Theme.mainBlack

    // Swallows touches: a flat phone answers none.
    MouseArea {
        anchors.fill: parent
    }
    Column {
        objectName: "DBPanel"
        anchors.centerIn: parent
        spacing: Metrics.h(40)
        Image {
            objectName: "DBImage"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.floor(0.2 * screen.width)
            height: width
            source: "qrc:/images/DeadBattery/battery.svg"
            sourceSize.width: width
            sourceSize.height: height
        }
        PhoneText {
            objectName: "DBText"
            anchors.horizontalCenter: parent.horizontalCenter
            width: screen.width * 0.8
            horizontalAlignment: Text.AlignHCenter
            text: "Akku leer"
            font.pixelSize: Metrics.h(25)
            color: Theme.mainWhite80
        }
        Image {
            objectName: "DBImageCable"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.floor(0.1 * screen.width)
            height: Math.floor(0.1 * screen.height)
            source: "qrc:/images/DeadBattery/cable.svg"
            sourceSize.width: width
            sourceSize.height: height
            fillMode: Image.PreserveAspectFit
        }
    }
}
