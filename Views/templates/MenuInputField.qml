import QtQuick
import Kestrune

// A row with a label on the left and a text field on the right.
MenuRow {
    id: row
    property string label
    property alias text: field.text
    property alias hint: field.hint
    property alias inputHints: field.inputHints
    property alias field: field
    signal edited(string text)

    PhoneText {
        objectName: "inputField_lable"
        anchors.left: parent.left
        anchors.leftMargin: MenuStyle.gap * 2
        width: parent.width / 3 - MenuStyle.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        font.pixelSize: MenuStyle.metrics.fontSize_r
        color: MenuStyle.textColor
    }
    MenuField {
        id: field
        objectName: "panel_right"
        anchors.right: parent.right
        anchors.rightMargin: MenuStyle.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width / 3 * 1.8
        onEdited: text => row.edited(text)
    }
}
