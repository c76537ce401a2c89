import QtQuick
import Kestrune

// A new chat: its name, and whether it starts with a random conversation.
PopupFrame {
    id: popup
    required property NewChatPopup popupLogic

    yesCaption: "ERSTELLEN"
    frameHeight: Metrics.screenHeight - Metrics.h(10)
    bodyHeight: Math.min(layout.height, bodyRoom)

    Column {
        id: layout
        objectName: "LayoutPanel"
        width: parent.width
        MenuInputField {
            objectName: "menu_inputField_newName"
            divider: false
            label: "Name: "
            text: popup.popupLogic.name
            onEdited: text => popup.popupLogic.name = text
        }
        MenuToggle {
            objectName: "menu_toggle_autoChat"
            label: "Random Chat erstellen"
            checked: popup.popupLogic.randomChat
            onToggled: checked => popup.popupLogic.randomChat = checked
        }
    }
}
