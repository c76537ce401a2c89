import QtQuick
import Kestrune

// The PIN stage: the prompt, the box of stars and the keypad of round keys.
Column {
    id: pad
    required property LockScreen lockScreen
    required property int spacerX
    required property int spacerY
    // The height the pad may fill; on a short screen the keys shrink to fit it.
    required property real room
    readonly property int key: Math.min(Metrics.w(5), Math.floor((room - label.height - box.height - 3 * spacing
                                                                    - 3 * spacerX / 2) / 4))
    spacing: spacerY

    ShadowText {
        id: label
        objectName: "PinLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Metrics.screenWidth - 2 * pad.spacerX
        height: Metrics.h(40) * 1.4
        text: pad.lockScreen.tryAgain ? "Falsches Passwort! Pin Eingeben:" : "Pin Eingeben:"
        font.pixelSize: Metrics.h(40)
        horizontalAlignment: Text.AlignHCenter
        color: pad.lockScreen.tryAgain ? "#ff8a80" : Theme.mainWhite
    }
    Rectangle {
        id: box
        objectName: "PinBox"
        anchors.horizontalCenter: parent.horizontalCenter
        width: pad.spacerX + 3 * pad.key
        height: Metrics.w(8)
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.12)
        border.color: Qt.rgba(1, 1, 1, 0.25)
        PhoneText {
            anchors.centerIn: parent
            text: pad.lockScreen.pinString
            font.pixelSize: Metrics.h(20)
            font.letterSpacing: Metrics.w(40)
            color: Theme.mainWhite
        }
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: pad.spacerX / 2
        Repeater {
            model: [["1", "2", "3"], ["4", "5", "6"], ["7", "8", "9"], ["0"]]
            delegate: Row {
                required property var modelData
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: pad.spacerX / 2
                Repeater {
                    model: parent.modelData
                    delegate: Rectangle {
                        id: digitKey
                        required property string modelData
                        objectName: "PinKey" + modelData
                        width: pad.key
                        height: pad.key
                        radius: width / 2
                        color: tap.pressed ? Qt.rgba(1, 1, 1, 0.42) : Qt.rgba(1, 1, 1, 0.16)
                        PhoneText {
                            anchors.centerIn: parent
                            text: digitKey.modelData
                            font.pixelSize: Metrics.h(30)
                            font.weight: Font.Light
                            color: Theme.mainWhite
                        }
                        MouseArea {
                            id: tap
                            anchors.fill: parent
                            onClicked: pad.lockScreen.pressDigit(Number(digitKey.modelData))
                        }
                    }
                }
            }
        }
    }
}
