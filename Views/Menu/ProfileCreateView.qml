import QtQuick
import Kestrune

// Creating a profile: its name and whether it takes the current data.
SectionPage {
    id: page
    required property MainMenu menu
    readonly property ProfileSection section: menu.profile

    title: "Neues Profil erstellen"
    backCaption: "ABBRECHEN"
    onBack: section.closeCreate()
    bar.height: MenuStyle.metrics.btnVector.height * 2 + MenuStyle.gap * 5
    backButton.anchors.centerIn: undefined
    backButton.anchors.horizontalCenter: bar.horizontalCenter
    backButton.anchors.bottom: bar.bottom
    backButton.anchors.bottomMargin: MenuStyle.gap * 2

    MenuMainButton {
        objectName: "profile_btn_save"
        parent: page.bar
        anchors.horizontalCenter: parent.horizontalCenter
        y: MenuStyle.gap * 2
        text: "SPEICHERN / AKTIVIEREN"
        accent: true
        onClicked: page.section.create()
    }
    MenuPanel {
        objectName: "menu_panel_newProfile"
        title: "Neues Profil Name"
        MenuInputField {
            objectName: "menu_inputField_newProfileName"
            label: "Profil: "
            hint: "Name"
            // The field shows the very name a create takes, so it is empty after each create
            // and each close.
            text: page.section.newProfileName
            onEdited: text => page.section.newProfileName = text
        }
        MenuToggle {
            objectName: "menu_toggle_keepData"
            label: "Einstellungen übernehmen"
            checked: page.section.keepData
            onToggled: checked => page.section.keepData = checked
        }
    }
}
