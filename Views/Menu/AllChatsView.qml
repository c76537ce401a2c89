import QtQuick
import Kestrune

// The chats of the profile: a row for each, with the active mark, its name, and buttons to
// edit and delete it.
ListPage {
    id: page
    required property MainMenu menu
    readonly property ChatListSection section: menu.chats

    title: "Chats"
    list.model: section.rows
    list.delegate: ChatListEntry {
        section: page.section
        x: (ListView.view.width - width) / 2
    }

    PhoneText {
        objectName: "Text_noChats"
        visible: page.list.count === 0
        parent: page.list
        anchors.centerIn: parent
        width: MenuStyle.row.width
        horizontalAlignment: Text.AlignHCenter
        text: "Noch keine Chats"
        font.pixelSize: MenuStyle.metrics.fontSize_r
        color: MenuStyle.secondaryColor
    }
    MenuMainButton {
        objectName: "profile_btn_save"
        text: "ZURÜCK"
        onClicked: page.menu.back("AllChatPanel")
    }
}
