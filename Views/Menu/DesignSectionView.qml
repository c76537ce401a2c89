import QtQuick
import Kestrune

// The Design section: wallpaper, dark mode, notifications, colour scheme, apps, the status
// bar's fit to the camera, the lock screen and the frame rate.
SectionPage {
    id: page
    required property MainMenu menu
    required property MAIN main
    required property BackgroundHandler background
    readonly property DesignSection section: menu.design

    title: "Telefon Design"
    onBack: menu.back("DesignPanel")

    Connections {
        target: page.menu
        function onScrolledToTop(panel) {
            if (panel === "DesignPanel")
                page.toTop()
        }
    }

    MenuPanel {
        objectName: "menu_panel_BG"
        title: "Hintergrundbild"
        MenuRow {
            objectName: "menu_picture_BG"
            height: preview.height + MenuStyle.gap * 3
            Rectangle {
                id: preview
                anchors.centerIn: parent
                // Twice the picture row's button; the wallpaper's middle fills it.
                width: MenuStyle.metrics.info_pictureVector.width * 2
                height: MenuStyle.metrics.info_pictureVector.height * 2
                radius: MenuStyle.radius
                color: Theme.mainBlack
                clip: true
                Image {
                    objectName: "image_picture"
                    anchors.fill: parent
                    source: page.section.wallpaper
                    sourceSize.height: parent.height
                    fillMode: Image.PreserveAspectCrop
                    asynchronous: false
                }
            }
        }
        MenuButtonWithLabel {
            objectName: "menu_buttonWithLable_preset"
            label: "von Presets"
            caption: "Wählen..."
            onClicked: page.section.openPresets()
        }
        MenuButtonWithLabel {
            objectName: "menu_buttonWithLable_fromPhone"
            label: "von Telefon"
            caption: "Wählen..."
            onClicked: page.section.pickFromPhone()
        }
        MenuToggle {
            objectName: "menu_toggle_darkMode"
            label: "Dark Mode"
            checked: page.main.darkmodeToggle
            onToggled: checked => page.section.setDarkMode(checked)
        }
    }
    MenuPanel {
        objectName: "menu_panel_notes"
        title: "Notifications"
        MenuToggle {
            objectName: "menu_toggle_callNotes"
            label: "Anruf Notifications"
            checked: page.main.callNotification
            onToggled: checked => page.section.setCallNotes(checked)
        }
        MenuToggle {
            objectName: "menu_toggle_chatNotes"
            label: "Chat Notifications"
            checked: page.main.msgNotification
            onToggled: checked => page.section.setChatNotes(checked)
        }
        MenuToggle {
            objectName: "menu_toggle_popupNotes"
            label: "Popups (Homescreen)"
            checked: page.main.popupNotifications
            onToggled: checked => page.section.setPopupNotes(checked)
        }
    }
    MenuPanel {
        objectName: "menu_panel_colorTheme"
        title: "Farbschema"
        MenuSwitch {
            objectName: "menu_button_colorTheme"
            captions: ["Dunkel", "Hell"]
            active: page.section.skin
            onChosen: index => page.section.setSkin(index)
        }
    }
    MenuPanel {
        objectName: "menu_panel_apps"
        title: "Apps"
        MenuButton {
            objectName: "menu_button_apps"
            caption: "Apps wählen..."
            onClicked: page.section.openApps()
        }
    }
    MenuPanel {
        objectName: "menu_panel_cameraAdjustment"
        title: "Statusleiste"
        MenuText {
            objectName: "Menu_text_camAdjust"
            text: "Statusleiste an Frontkamera \nanpassen"
        }
        MenuButton {
            objectName: "menu_button_camAdjust"
            caption: "Anpassen..."
            onClicked: page.section.adjustCamera()
        }
    }
    MenuPanel {
        objectName: "menu_panel_lockscreen"
        title: "Lockscreen"
        MenuText {
            objectName: "Menu_text_ls"
            text: "Lockscreen Art:"
        }
        MenuSwitch {
            objectName: "menu_button_ls"
            captions: ["Slider", "Code"]
            active: page.main.lockscreenValue === 1 ? 1 : 0
            onChosen: index => page.section.setLockscreen(index)
        }
        MenuInputField {
            objectName: "menu_inputField_lsCode"
            visible: page.main.lockscreenValue === 1
            label: "Passwort:"
            inputHints: Qt.ImhDigitsOnly
            text: page.main.lsPassword
            onEdited: text => page.section.setPassword(text)
        }
    }
    MenuPanel {
        objectName: "menu_panel_framerate"
        title: "Framerate"
        MenuText {
            objectName: "Menu_text_framerate"
            text: page.section.frequencyText
        }
        MenuSwitch {
            objectName: "menu_button_framerate"
            captions: page.section.frameRateCaptions
            active: -1
            onChosen: index => page.section.chooseFramerate(page.section.frameRates[index])
        }
    }
}
