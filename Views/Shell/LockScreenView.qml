import QtQuick
import Kestrune

// The lock screen over the blurred wallpaper and under the big clock: first the slide, then,
// with a PIN lock, the pad.
Item {
    id: lock
    objectName: "LockScreen"
    required property LockScreen lockScreen
    readonly property int spacerX: Metrics.w(20)
    readonly property int spacerY: Metrics.h(30)
    anchors.fill: parent
    visible: lockScreen.isOn

    Rectangle {
        objectName: "LockPanel"
        anchors.fill: parent
        gradient: Gradient {
            GradientStop {
                position: 0
                color: Qt.rgba(0, 0, 0, 0.05)
            }
            GradientStop {
                position: 1
                color: Qt.rgba(0, 0, 0, 0.35)
            }
        }
    }
    // Swallows touches, so nothing under the lock screen takes one.
    MouseArea {
        anchors.fill: parent
    }

    Column {
        visible: lock.lockScreen.unlockSlider
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Metrics.h(4) - lock.spacerY
        spacing: lock.spacerY
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: "\ue897"
            width: Metrics.h(30)
            height: width
            font.pixelSize: width * 0.8
            color: Theme.mainWhite80
        }
        ShadowText {
            anchors.horizontalCenter: parent.horizontalCenter
            width: lock.width - 2 * lock.spacerX
            height: Metrics.h(40) * 1.4
            text: "Slide to Unlock"
            font.pixelSize: Metrics.h(40)
            horizontalAlignment: Text.AlignHCenter
            color: Theme.mainWhite
        }
        // A tenth of the screen height high, with 5 pixels above and below.
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: lock.width * 0.74
            height: Metrics.h(10) + 10
            SlideToUnlock {
                y: 5
                width: parent.width
                height: Metrics.h(10)
                value: lock.lockScreen.unlocksliderValue
                onMoved: value => lock.lockScreen.unlocksliderValue = value
            }
        }
    }

    PinPad {
        visible: lock.lockScreen.pinStage
        anchors.horizontalCenter: parent.horizontalCenter
        y: Metrics.h(3)
        room: lock.height - y - 2 * lock.spacerY
        lockScreen: lock.lockScreen
        spacerX: lock.spacerX
        spacerY: lock.spacerY
    }
}
