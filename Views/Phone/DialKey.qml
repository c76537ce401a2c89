import QtQuick
import Kestrune

// One key of the number pad. It has no plate of its own; a soft disc lights up under the
// finger. The key is a fifth higher than its row, centred on it, so the digit and its letters
// keep their full height; it takes touches only in its own row.
Item {
    id: key
    required property string digit
    required property string letters
    required property PhoneLayout sizes
    signal pressedKey
    readonly property string keyName: digit === "*" ? "star" : digit === "#" ? "hash" : digit
    objectName: "Button_" + keyName
    y: (sizes.rowHeight - height) / 2
    width: sizes.keyWidth
    height: sizes.keyHeight

    Rectangle {
        anchors.centerIn: parent
        width: key.sizes.rowHeight * 0.92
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
            font.pixelSize: key.sizes.digitFont
            font.weight: Font.Light
        }
        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: key.sizes.digitWidth
            height: key.sizes.digitHeight
            // Key 1 shows the voicemail glyph in place of letters, on the letters' line.
            Icon {
                objectName: "Letters"
                anchors.horizontalCenter: parent.horizontalCenter
                y: key.sizes.lettersFont * 0.65 - height / 2
                visible: key.digit === "1"
                glyph: "\ue0d9"
                width: key.sizes.voicemailWidth
                height: key.sizes.voicemailHeight
                font.pixelSize: Math.min(width, height)
                color: Theme.mainWhite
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
                color: Theme.mainWhite
            }
        }
    }
    MouseArea {
        id: touch
        anchors.centerIn: parent
        width: parent.width
        height: key.sizes.rowHeight
        onClicked: key.pressedKey()
    }
}
