import QtQuick
import Kestrune

// The camera app: a dark top band with the way back and the flash, the live viewfinder, and the
// band with the modes, the shutter, the last picture and the camera switch.
Rectangle {
    id: app
    objectName: "CameraCanvas"
    required property CameraApp cameraApp
    readonly property int u: Metrics.h(15)

    color: Theme.mainBlack
    MouseArea {
        anchors.fill: parent
    }
    Item {
        id: headPanel
        objectName: "headPanel"
        width: parent.width
        height: 2 * app.u
        Row {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: app.u / 3
            x: Metrics.w(20)
            width: parent.width - 2 * x
            spacing: (width - 4 * Metrics.w(10)) / 3
            CameraGlyphButton {
                objectName: "CameraBack"
                glyph: "\ue5c4"
                onClicked: app.cameraApp.showCameraApp(false)
            }
            CameraGlyphButton {
                glyph: "\ue3e7"
            }
            CameraGlyphButton {
                glyph: "\ue425"
            }
            CameraGlyphButton {
                glyph: "\ue8b8"
            }
        }
    }
    Rectangle {
        id: midPanel
        objectName: "midPanel"
        y: headPanel.height
        width: parent.width
        height: 10 * app.u
        color: "#0b0c0e"
        clip: true
        CameraPreview {
            id: preview
            objectName: "cameraDisplay"
            anchors.fill: parent
            source: app.cameraApp.camera
            visible: app.cameraApp.live
        }
        // The thirds that framing goes by.
        Repeater {
            model: 4
            delegate: Rectangle {
                required property int index
                readonly property bool across: index >= 2
                x: across ? 0 : midPanel.width * (index + 1) / 3
                y: across ? midPanel.height * (index - 1) / 3 : 0
                width: across ? midPanel.width : 1
                height: across ? 1 : midPanel.height
                color: Qt.rgba(1, 1, 1, 0.22)
            }
        }
        PhoneText {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Metrics.h(60)
            text: "1×"
            font.pixelSize: Metrics.h(60)
            font.weight: Font.Medium
        }
    }
    Item {
        id: bottomPanel
        objectName: "bottomPanel"
        y: midPanel.y + midPanel.height
        width: parent.width
        height: 3 * app.u
        Row {
            id: modes
            anchors.horizontalCenter: parent.horizontalCenter
            y: Metrics.h(80)
            spacing: Metrics.w(12)
            Repeater {
                model: ["VIDEO", "FOTO", "PORTRÄT"]
                delegate: PhoneText {
                    required property string modelData
                    text: modelData
                    font.pixelSize: Metrics.h(60)
                    font.weight: modelData === "FOTO" ? Font.Bold : Font.Normal
                    color: modelData === "FOTO" ? "#ffd54f" : Theme.mainWhite80
                }
            }
        }
        Item {
            anchors.top: modes.bottom
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Metrics.h(30) + Metrics.h(60)
            width: parent.width
            Rectangle {
                objectName: "LastPicture"
                anchors.verticalCenter: parent.verticalCenter
                x: Metrics.w(9)
                width: Metrics.w(8)
                height: width
                radius: width / 2
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: "#7a8896"
                    }
                    GradientStop {
                        position: 1
                        color: "#2d3540"
                    }
                }
                border.color: Qt.rgba(1, 1, 1, 0.6)
                border.width: 2
            }
            CameraShutter {
                anchors.centerIn: parent
            }
            CameraGlyphButton {
                anchors.verticalCenter: parent.verticalCenter
                x: parent.width - Metrics.w(9) - width
                width: Metrics.w(8)
                circled: true
                glyph: "\ue41e"
            }
        }
    }
}
