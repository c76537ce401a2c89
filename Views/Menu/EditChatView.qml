import QtQuick
import Kestrune

// The chat editor: the contact's name, picture and switches over the list of messages. Only the
// rows in view are made; a move keeps the list where it stands, an add shows its end.
ListPage {
    id: page
    required property MainMenu menu
    required property MAIN main
    readonly property EditChatPanel editor: menu.chatEditor

    title: "Chat Bearbeiten"
    list.model: editor.rows
    list.header: Column {
        width: page.list.width
        spacing: MenuStyle.gap * 1.5
        bottomPadding: MenuStyle.gap
        MenuPanel {
            objectName: "menu_panel_basic"
            x: (parent.width - width) / 2
            width: MenuStyle.row.width
            title: "Chatkontakt"
            // The delete button sits beside the picture, so that the list never jumps.
            MenuPicture {
                objectName: "menu_picture_profilePicture"
                divider: false
                picture: page.editor.picture
                onClicked: page.editor.pickPicture()
                MenuPill {
                    objectName: "menu_button_deletePicture"
                    visible: page.editor.hasPicture
                    anchors.right: parent.right
                    anchors.rightMargin: MenuStyle.gap * 2
                    anchors.verticalCenter: parent.verticalCenter
                    width: MenuStyle.metrics.info_buttonVector.width * 0.55
                    text: "Löschen"
                    captionColor: Theme.mainRed
                    onClicked: page.editor.deletePicture()
                }
            }
            MenuInputField {
                objectName: "menu_inputField_name"
                label: "Name: "
                text: page.editor.nameText
                onEdited: text => page.editor.nameText = text
            }
            MenuToggle {
                objectName: "menu_toggle_autotype"
                label: "Autom. Tippen"
                checked: page.editor.autoType
                onToggled: checked => page.editor.autoType = checked
            }
            MenuToggle {
                objectName: "menu_toggle_online"
                label: "Kontakt ist Online"
                checked: page.main.chatcontactIsOnline
                onToggled: checked => page.editor.setOnline(checked)
            }
            MenuToggle {
                objectName: "menu_toggle_empty"
                label: "Empty Chat"
                checked: page.editor.emptyChat
                onToggled: checked => page.editor.emptyChat = checked
            }
        }
        // The messages' card: its rows are the list's below.
        MenuPanel {
            objectName: "menu_panel_history"
            x: (parent.width - width) / 2
            width: MenuStyle.row.width
            title: "Chat History"
            body.visible: false
        }
    }
    list.delegate: ChatMsgRow {
        editor: page.editor
        x: (ListView.view.width - width) / 2
    }

    Connections {
        target: page.editor
        function onShowEnd() {
            page.pinnedTop = false
            page.list.positionViewAtEnd()
        }
        function onOpened() {
            page.toTop()
        }
    }
    // A chat opens at the top, its contact's card in view, and stays there while the card
    // lays itself out, until the operator scrolls or a message is added.
    property bool pinnedTop: false
    function toTop() {
        pinnedTop = true
        list.contentY = list.originY
    }
    Connections {
        target: page.list
        function onOriginYChanged() {
            if (page.pinnedTop)
                page.list.contentY = page.list.originY
        }
        function onMovementStarted() {
            page.pinnedTop = false
        }
    }
    onVisibleChanged: if (visible)
        toTop()

    // The switch marks neither: both are actions, not a choice.
    Column {
        spacing: MenuStyle.gap
        MenuSwitch {
            objectName: "menu_button_msgAddDelete"
            width: MenuStyle.row.width
            height: MenuStyle.metrics.info_buttonVector.height
            divider: false
            captions: ["+ MSG", "- MSG"]
            onChosen: index => index === 0 ? page.editor.AddMsg() : page.editor.DeleteLastMsg()
        }
        MenuMainButton {
            objectName: "profile_btn_save"
            accent: true
            text: "SPEICHERN"
            onClicked: page.editor.save()
        }
    }
}
