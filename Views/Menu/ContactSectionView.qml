import QtQuick
import Kestrune

// The Contacts section.
SectionPage {
    id: page
    required property MainMenu menu

    title: "Kontakte"
    onBack: menu.back("ContactPanel")
}
