import QtQuick
import Kestrune

// A row with a label on the left and a button on the right.
MenuRow {
    id: row
    property string label
    property alias caption: button.text
    signal clicked

    PhoneText {
        objectName: "lable"
        anchors.left: parent.left
        anchors.leftMargin: MenuStyle.gap * 2
        anchors.right: button.left
        anchors.rightMargin: MenuStyle.gap
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        font.pixelSize: MenuStyle.metrics.fontSize_r
        color: MenuStyle.textColor
    }
    MenuPill {
        id: button
        objectName: "button"
        anchors.right: parent.right
        anchors.rightMargin: MenuStyle.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        onClicked: row.clicked()
    }
}
