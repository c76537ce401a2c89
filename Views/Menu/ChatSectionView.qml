import QtQuick
import Kestrune

// The Chat section's options and the bubble colours.
SectionPage {
    id: page
    required property MainMenu menu
    required property MAIN main
    readonly property ChatSection section: menu.chatOptions

    title: "Chat"
    onBack: menu.back("ChatPanel")

    Connections {
        target: page.menu
        function onScrolledToTop(panel) {
            if (panel === "ChatPanel")
                page.toTop()
        }
    }

    MenuPanel {
        objectName: "menu_panel_chatOptions"
        title: "Optionen"
        MenuToggle {
            objectName: "menu_toggle_msgVibration"
            label: "Vibration (Homescreen)"
            operable: page.main.msgNotification
            checked: page.main.msgNoteVibration
            onToggled: checked => page.section.setMsgVibration(checked)
        }
        MenuToggle {
            objectName: "menu_toggle_chatNotifications"
            label: "Notifications"
            checked: page.main.msgNotification
            onToggled: checked => page.section.setNotifications(checked)
        }
        MenuToggle {
            objectName: "menu_toggle_flPictures"
            label: "Randlose Bilder"
            operable: false
            checked: page.main.framelessPictures
        }
        MenuToggle {
            objectName: "menu_toggle_msgTimes"
            label: "Uhrzeiten"
            checked: page.main.showMsgTime
            onToggled: checked => page.section.setMsgTimes(checked)
        }
    }
    MenuPanel {
        objectName: "menu_panel_bubbleColors"
        title: "Bubble Colors"
        BubbleColorPickerView {
            objectName: "menu_bubbleColorPicker"
            picker: page.section.bubbleColors
            onAddColor: page.section.addColor()
        }
    }
}
