import QtQuick
import Kestrune

// The stored profiles other than the current one; a touch loads one and leaves the menu.
SectionPage {
    id: page
    required property MainMenu menu
    readonly property ProfileSection section: menu.profile

    title: "Profil laden"
    backCaption: "ABBRECHEN"
    onBack: section.closeLoadList()
    onVisibleChanged: if (visible)
        page.toTop()

    Repeater {
        model: page.section.profiles
        MenuMainButton {
            required property string profileId
            objectName: "profile_" + profileId
            text: profileId
            elides: true
            glyph: "\ue7fd"
            onClicked: page.section.load(profileId)
        }
    }
}
