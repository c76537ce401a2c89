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
        objectName: "menu_panel_chats"
        title: "Chats"
        // One card of three big buttons, each a row of it.
        Column {
            width: parent.width
            MenuMainButton {
                objectName: "menu_mainButton_newChat"
                text: "Neuer Chat..."
                glyph: "\ue0b7"
                onClicked: page.menu.chats.newChat()
            }
            MenuMainButton {
                objectName: "menu_mainButton_newChats"
                text: "Chats füllen..."
                glyph: "\ue8af"
                onClicked: page.menu.chats.fillChats()
            }
            MenuMainButton {
                objectName: "menu_mainButton_editChats"
                text: "Chats bearbeiten..."
                glyph: "\ue3c9"
                onClicked: page.menu.chats.editChats()
            }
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
