import QtQuick
import Kestrune

// The Call section: how calls behave in a take and who the incoming caller is.
SectionPage {
    id: page
    required property MainMenu menu
    required property MAIN main
    readonly property CallSection section: menu.call

    title: "Anrufe"
    onBack: menu.back("callPanel")

    Connections {
        target: page.menu
        function onScrolledToTop(panel) {
            if (panel === "callPanel")
                page.toTop()
        }
    }

    MenuPanel {
        objectName: "menu_panel_options"
        title: "Optionen"
        MenuToggle {
            objectName: "menu_toggle_note"
            label: "Notifications"
            checked: page.main.callNotification
            onToggled: checked => page.section.setCallNotification(checked)
        }
        MenuToggle {
            objectName: "menu_toggle_autoBs"
            label: "Auto Blackscreen"
            operable: page.section.sensorAvailable
            // Without a sensor it shows off, locked: nothing blanks the screen.
            checked: page.section.blackScreenInEffect
            onToggled: checked => page.section.setUseSensors(checked)
        }
        MenuToggle {
            objectName: "menu_toggle_timer"
            label: "Gesprächstimer"
            checked: page.main.outgoingCallTimerToggle
            onToggled: checked => page.section.setCallTimer(checked)
        }
    }
    MenuPanel {
        objectName: "menu_panel_ic"
        title: "Eingehender Anruf"
        MenuPicture {
            objectName: "menu_picture_icPicture"
            picture: page.section.icPreview
            onClicked: page.section.pickPicture()
        }
        MenuButton {
            objectName: "menu_button_deleteICPicture"
            visible: page.main.icActiveprofilePicture
            caption: "Profilbild löschen"
            captionColor: Theme.mainRed
            onClicked: page.section.deletePicture()
        }
        MenuSwitch {
            objectName: "menu_button_pictureStyle"
            visible: page.main.icActiveprofilePicture
            captions: ["Klein", "Groß"]
            active: page.main.icPictureMode === 0 ? 0 : 1
            onChosen: index => page.section.setPictureMode(index)
        }
        MenuInputField {
            objectName: "menu_if_name"
            label: "Name:"
            text: page.main.incomingCallName
            onEdited: text => page.section.setName(text)
        }
        MenuInputField {
            objectName: "menu_if_number"
            label: "Nummer:"
            inputHints: Qt.ImhPreferNumbers
            text: page.main.incomingCallNumber
            onEdited: text => page.section.setNumber(text)
        }
        MenuButton {
            objectName: "menu_button_randNumber"
            caption: "Random Nummer"
            onClicked: page.section.randomNumber()
        }
        MenuToggle {
            objectName: "menu_toggle_vibration"
            label: "Vibration"
            checked: page.main.vibration
            onToggled: checked => page.section.setVibration(checked)
        }
    }
    MenuPanel {
        objectName: "menu_panel_oc"
        title: "Ausgehender Anruf"
        MenuSlider {
            objectName: "menu_slider_ocWait"
            label: page.section.waitLabel
            from: 1
            to: 11
            value: page.main.outgoingAnswerWait
            onMoved: value => page.section.setWait(value)
        }
    }
}
