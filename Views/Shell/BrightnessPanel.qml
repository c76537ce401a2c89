import QtQuick
import Kestrune

// The brightness panel across the middle of the screen.
Rectangle {
    id: panel
    objectName: "BrightnessCanvas"
    required property BrightnessControl brightness
    width: Metrics.screenWidth
    height: Metrics.h(6)
    y: Metrics.screenHeight - (Metrics.h(2) - Metrics.h(4)) - height
    color: Qt.rgba(0.1, 0.11, 0.13, 0.92)

    MouseArea {
        anchors.fill: parent
    }
    Column {
        anchors.centerIn: parent
        width: parent.width - Metrics.w(10)
        spacing: Metrics.h(60)
        Row {
            spacing: Metrics.w(30)
            Icon {
                glyph: "\ue1ae"
                width: Metrics.h(30)
                height: width
                font.pixelSize: width
                color: Theme.mainWhite
            }
            PhoneText {
                objectName: "Label"
                anchors.verticalCenter: parent.verticalCenter
                text: "Helligkeit"
                font.pixelSize: Metrics.h(30)
                color: Theme.mainWhite
            }
        }
        PhoneSlider {
            objectName: "hSlider"
            width: parent.width
            height: Metrics.h(24)
            value: panel.brightness.value
            onMoved: value => panel.brightness.value = value
        }
    }
}
