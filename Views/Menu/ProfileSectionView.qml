import QtQuick
import Kestrune

// The Profiles section: the current profile, and the ways to create, load or delete one.
SectionPage {
    id: page
    required property MainMenu menu
    readonly property ProfileSection section: menu.profile

    title: "Profile"
    onBack: menu.back("ProfilePanel")

    MenuPanel {
        objectName: "menu_panel_profile"
        title: "Profil"
        MenuText {
            objectName: "Menu_text_actProfile"
            text: "Aktuelles Profil: " + page.section.actProfile
        }
    }
    MenuMainButton {
        objectName: "menu_mainButton_newProfile"
        text: "Neues Profil erstellen..."
        glyph: "\ue145"
        onClicked: page.menu.ShowMenu("ProfileMenuCreate", true)
    }
    MenuMainButton {
        objectName: "menu_mainButton_loadProfile"
        text: "Profil Laden..."
        glyph: "\ue2c4"
        enabled: page.section.canLoad
        onClicked: page.section.openLoadList()
    }
    MenuMainButton {
        objectName: "menu_mainButton_deleteProfile"
        visible: page.section.canDelete
        text: "Dieses Profil löschen"
        glyph: "\ue872"
        glyphColor: Theme.mainRed
        onClicked: page.section.askDelete()
    }
}
