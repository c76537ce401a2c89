import QtQuick
import Kestrune

// The Contacts section: the phone book and the call list.
SectionPage {
    id: page
    required property MainMenu menu
    readonly property ContactSection section: menu.contacts

    title: "Kontakte"
    onBack: menu.back("ContactPanel")

    MenuPanel {
        objectName: "menu_panel_phonebook"
        title: "Telefonbuch"
        Column {
            width: parent.width
            MenuMainButton {
                objectName: "menu_mainButton_newContact"
                text: "Neuer Kontakt..."
                glyph: "\ue7fe"
                onClicked: page.section.newContact()
            }
            MenuMainButton {
                objectName: "menu_mainButton_newContacts"
                text: "Kontaktbuch füllen..."
                glyph: "\ue7ef"
                onClicked: page.section.fillContacts()
            }
            MenuMainButton {
                objectName: "menu_mainButton_delContacts"
                text: "Telefonbuch löschen"
                glyph: "\ue872"
                glyphColor: Theme.mainRed
                onClicked: page.section.askDeleteContacts()
            }
        }
    }
    MenuPanel {
        objectName: "menu_panel_callList"
        title: "Anrufliste"
        Column {
            width: parent.width
            MenuMainButton {
                objectName: "menu_mainButton_newCalls"
                text: "Anrufliste füllen..."
                glyph: "\ue0b0"
                glyphColor: "#34c759"
                onClicked: page.section.fillCalls()
            }
            MenuMainButton {
                objectName: "menu_mainButton_delCalls"
                text: "Anrufliste löschen"
                glyph: "\ue872"
                glyphColor: Theme.mainRed
                onClicked: page.section.askDeleteCalls()
            }
        }
    }
}
