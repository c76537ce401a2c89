import QtQuick
import Kestrune

// Fills the chat store with generated chats; they never get pictures.
PopupFrame {
    id: popup
    required property NewChatsPopup popupLogic

    yesCaption: "HINZUFÜGEN"
    frameHeight: Metrics.screenHeight - Metrics.h(10)
    bodyHeight: Math.min(layout.height, bodyRoom)

    Column {
        id: layout
        objectName: "LayoutPanel"
        width: parent.width
        MenuSlider {
            objectName: "menu_slider_contacts"
            divider: false
            label: popup.popupLogic.amountLabel
            from: 2
            to: 10
            value: popup.popupLogic.amount
            onMoved: value => popup.popupLogic.setAmount(value)
        }
        MenuToggle {
            objectName: "menu_toggle_pictures"
            label: "Profilbilder"
            operable: false
            checked: false
        }
    }
}
