import QtQuick
import Kestrune

// Fills the phone book with generated contacts.
PopupFrame {
    id: popup
    required property NewContactsPopup popupLogic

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
            checked: popup.popupLogic.withPictures
            onToggled: checked => popup.popupLogic.withPictures = checked
        }
    }
}
