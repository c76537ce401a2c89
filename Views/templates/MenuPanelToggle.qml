import QtQuick
import Kestrune

// A card whose rows show only while the switch in its title is on.
MenuPanel {
    id: panel
    property bool checked: false
    signal toggled(bool checked)

    body.visible: checked

    MenuKnob {
        objectName: "menu_toggle"
        parent: panel.headItem
        anchors.right: parent.right
        anchors.rightMargin: MenuStyle.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        checked: panel.checked
        onToggled: checked => panel.toggled(checked)
    }
}
