import QtQuick
import Kestrune

// One key of the number pad. It has no plate of its own; a soft disc lights up under the
// finger.
Item {
    id: key
    required property string digit
    required property string letters
    required property PhoneLayout sizes
    signal pressedKey
    readonly property string keyName: digit === "*" ? "star" : digit === "#" ? "hash" : digit
    objectName: "Button_" + keyName
    width: sizes.keyWidth
    height: sizes.rowHeight

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width, parent.height) * 0.92
        height: width
        radius: width / 2
        color: Qt.rgba(1, 1, 1, touch.pressed ? 0.22 : 0)
        Behavior on color {
            ColorAnimation { duration: 90 }
        }
    }
    Column {
        anchors.centerIn: parent
        PhoneText {
            objectName: "Digit"
            anchors.horizontalCenter: parent.horizontalCenter
            width: key.sizes.digitWidth
            height: key.sizes.digitHeight
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignBottom
            text: key.digit
            font.pixelSize: key.digit === "*" ? key.sizes.digitFont * 1.2 : key.sizes.digitFont
            font.weight: Font.Light
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: key.sizes.digitWidth
            height: key.sizes.digitHeight * 0.55
            // Key 1 shows the voicemail glyph in place of letters.
            Icon {
                objectName: "Letters"
                anchors.centerIn: parent
                visible: key.digit === "1"
                glyph: "\ue0d9"
                width: key.sizes.voicemailSize
                height: key.sizes.voicemailSize
                font.pixelSize: key.sizes.voicemailSize
                color: Theme.mainWhite80
            }
            PhoneText {
                objectName: "Letters"
                anchors.fill: parent
                visible: key.digit !== "1"
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignTop
                text: key.letters
                font.pixelSize: key.sizes.lettersFont
                font.letterSpacing: key.sizes.lettersFont / 6
                color: Theme.mainWhite80
            }
        }
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        onClicked: key.pressedKey()
    }
}
