import QtQuick
import Kestrune

// The stored profiles other than the current one; a touch loads one and leaves the menu.
ListPage {
    id: page
    required property MainMenu menu
    readonly property ProfileSection section: menu.profile

    title: "Profil laden"
    list.model: section.profiles
    list.delegate: MenuMainButton {
        required property string profileId
        x: (ListView.view.width - width) / 2
        objectName: "profile_" + profileId
        text: profileId
        elides: true
        glyph: "\ue7fd"
        onClicked: page.section.load(profileId)
    }
    onVisibleChanged: if (visible)
        page.list.positionViewAtBeginning()

    MenuMainButton {
        objectName: "profile_btn_close"
        text: "ABBRECHEN"
        onClicked: page.section.closeLoadList()
    }
}
