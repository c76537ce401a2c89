import QtQuick
import Kestrune

// A new contact: picture, name and number.
PopupFrame {
    id: popup
    required property NewContactPopup popupLogic

    yesCaption: "ERSTELLEN"
    frameHeight: Metrics.screenHeight - Metrics.h(10)
    bodyHeight: Math.min(layout.height, bodyRoom)

    Column {
        id: layout
        objectName: "LayoutPanel"
        width: parent.width
        MenuPicture {
            objectName: "menu_picture_newProfilePicture"
            divider: false
            picture: popup.popupLogic.picture
            onClicked: popup.popupLogic.pickPicture()
        }
        MenuButton {
            objectName: "menu_button_deletePicture"
            visible: popup.popupLogic.hasPicture
            caption: "Löschen"
            captionColor: Theme.mainRed
            onClicked: popup.popupLogic.deletePicture()
        }
        MenuInputField {
            objectName: "menu_inputField_newName"
            label: "Name: "
            text: popup.popupLogic.name
            onEdited: text => popup.popupLogic.name = text
        }
        MenuInputField {
            objectName: "menu_inputField_newNumber"
            label: "Nummer: "
            inputHints: Qt.ImhPreferNumbers
            text: popup.popupLogic.number
            onEdited: text => popup.popupLogic.number = text
        }
        MenuButton {
            objectName: "menu_button_randNumber"
            caption: "Random"
            onClicked: popup.popupLogic.randomNumber()
        }
    }
}
