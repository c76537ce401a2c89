import QtQuick
import Kestrune

// The panel that moves the status bar's content clear of the front camera, under the real
// status bar.
Item {
    id: panel
    required property FrontCameraAdjustment adjustment

    Rectangle {
        anchors.fill: parent
        color: "#101216"
    }
    MouseArea {
        anchors.fill: parent
    }
    Column {
        objectName: "TopPanel"
        y: Metrics.h(25)
        width: parent.width
        spacing: Metrics.h(60)
        PhoneText {
            objectName: "Text"
            x: Metrics.w(20)
            width: parent.width - Metrics.w(10)
            text: "Ziehe die Regler, bis Uhr und Symbole neben der Kamera stehen."
            wrapMode: Text.Wrap
            maximumLineCount: 2
            fontSizeMode: Text.FixedSize
            font.pixelSize: Metrics.h(40)
            color: Theme.mainWhite80
        }
        Row {
            objectName: "SliderPanel"
            x: Metrics.w(20)
            spacing: Metrics.w(10)
            PhoneSlider {
                objectName: "LeftSlider"
                width: (panel.width - Metrics.w(10) - Metrics.w(10)) / 2
                height: Metrics.h(26)
                to: panel.adjustment.leftMaximum
                value: panel.adjustment.leftValue
                onMoved: value => panel.adjustment.leftValue = value
            }
            PhoneSlider {
                objectName: "RightSlider"
                width: (panel.width - Metrics.w(10) - Metrics.w(10)) / 2
                height: Metrics.h(26)
                to: panel.adjustment.rightMaximum
                value: panel.adjustment.rightMaximum - panel.adjustment.rightValue
                onMoved: value => panel.adjustment.rightValue = panel.adjustment.rightMaximum - value
            }
        }
    }
    Row {
        objectName: "bottomPanel"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Metrics.h(12)
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Metrics.w(20)
        PillButton {
            objectName: "CameraResetBtn"
            text: "Zurücksetzen"
            onClicked: panel.adjustment.ResetSliders()
        }
        PillButton {
            objectName: "CameraAdjustmentBtn"
            text: "Fertig"
            accent: true
            onClicked: panel.adjustment.done()
        }
    }
}
