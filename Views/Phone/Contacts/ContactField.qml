import QtQuick
import Kestrune

// A contact's name or number as a text field: plain text, editable only during an edit, when
// it gets a light field behind dark text. Outside an edit a name too long for the field elides
// at its own size, like the names beside it; only the edit scrolls it.
Item {
    id: field
    required property string text
    required property bool editing
    required property real pixelSize
    property alias input: input
    signal edited(string text)

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: -Metrics.w(60)
        anchors.rightMargin: -Metrics.w(60)
        radius: height / 4
        color: Theme.mainWhite
        visible: field.editing
    }
    PhoneText {
        objectName: field.objectName + "Shown"
        anchors.fill: parent
        verticalAlignment: Text.AlignVCenter
        visible: !field.editing
        text: field.text
        font.pixelSize: field.pixelSize
        fontSizeMode: Text.FixedSize
    }
    TextInput {
        id: input
        objectName: field.objectName + "Text"
        anchors.fill: parent
        verticalAlignment: TextInput.AlignVCenter
        text: field.text
        visible: field.editing
        enabled: field.editing
        readOnly: !field.editing
        clip: true
        font.family: Theme.fontFamily
        font.pixelSize: field.pixelSize
        color: field.editing ? Theme.mainBlack : Theme.mainWhite
        selectionColor: Theme.mainGreen
        onTextEdited: field.edited(input.text)
    }
}
