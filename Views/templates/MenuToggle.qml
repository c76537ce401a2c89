import QtQuick
import Kestrune

// A row with a label and a switch; a touch anywhere on the row flips it.
MenuRow {
    id: row
    property string label
    property bool checked: false
    property bool operable: true
    // Room in front of the label, for an icon.
    property real labelIndent: 0
    signal toggled(bool checked)

    MouseArea {
        anchors.fill: parent
        enabled: row.operable
        onClicked: row.toggled(!row.checked)
    }
    PhoneText {
        objectName: "menu_toggle_lable"
        anchors.left: parent.left
        anchors.leftMargin: MenuStyle.gap * 2 + row.labelIndent
        anchors.right: knob.left
        anchors.rightMargin: MenuStyle.gap
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        font.pixelSize: MenuStyle.metrics.fontSize_r
        color: row.operable ? MenuStyle.textColor : MenuStyle.secondaryColor
    }
    MenuKnob {
        id: knob
        objectName: "menu_toggle"
        anchors.right: parent.right
        anchors.rightMargin: MenuStyle.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        enabled: row.operable
        checked: row.checked
        onToggled: checked => row.toggled(checked)
    }
}
