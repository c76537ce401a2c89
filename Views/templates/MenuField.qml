import QtQuick
import Kestrune

// The menu's text field: a rounded well with the text, a caret while it has the focus, and a
// faint hint while it is empty. Enter lets go of the keyboard.
Rectangle {
    id: field
    property alias text: input.text
    property alias input: input
    property string hint
    property int inputHints: Qt.ImhNone
    signal edited(string text)

    height: MenuStyle.metrics.info_inputFieldVector.height
    radius: MenuStyle.radius / 1.5
    color: MenuStyle.fieldColor
    border.width: input.activeFocus ? Math.max(2, height / 30) : 0
    border.color: MenuStyle.accentColor

    TextInput {
        id: input
        objectName: "inputField"
        anchors.fill: parent
        anchors.leftMargin: MenuStyle.gap * 1.5
        anchors.rightMargin: MenuStyle.gap * 1.5
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        // Away from the keyboard a long text shows its beginning, as a phone's settings do.
        autoScroll: activeFocus
        // A drag that starts on the field scrolls the section; it selects nothing.
        selectByMouse: false
        font.family: Theme.fontFamily
        font.pixelSize: MenuStyle.metrics.fontSize_r
        color: MenuStyle.textColor
        selectionColor: MenuStyle.accentColor
        inputMethodHints: field.inputHints
        onTextEdited: field.edited(text)
        // A touch on the field goes on from the end of its text, as the operator expects.
        onActiveFocusChanged: if (activeFocus)
            cursorPosition = text.length
        Keys.onReturnPressed: input.focus = false
        Keys.onEnterPressed: input.focus = false
        // A field out of sight, hidden itself or with its page or popup, lets go of the keys:
        // what is typed next would change it unseen.
        onVisibleChanged: if (!visible)
            input.focus = false
    }
    PhoneText {
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        visible: input.text === "" && !input.activeFocus
        text: field.hint
        font.pixelSize: MenuStyle.metrics.fontSize_r
        color: MenuStyle.secondaryColor
    }
}
