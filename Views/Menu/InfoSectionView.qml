import QtQuick
import Kestrune

// The Info section: sources, version and the log upload.
SectionPage {
    id: page
    required property MainMenu menu
    readonly property InfoSection section: menu.info

    title: "App Info"
    onBack: menu.back("infoPanel")

    Connections {
        target: page.menu
        function onScrolledToTop(panel) {
            if (panel === "infoPanel")
                page.toTop()
        }
    }

    MenuPanel {
        objectName: "info_panel_sources"
        title: "Quellen"
        MenuButton {
            objectName: "menu_button_sources"
            caption: "Quellen anzeigen"
            onClicked: page.section.openSources()
        }
    }
    MenuPanel {
        objectName: "menu_panel_version"
        title: "Version"
        MenuText {
            objectName: "Menu_text_version"
            text: page.section.versionText
        }
    }
    MenuPanel {
        objectName: "info_panel_logUpload"
        title: "Log Upload"
        MenuButton {
            objectName: "menu_button_log"
            caption: "Upload Error Log"
            onClicked: page.section.uploadLog()
        }
    }
}
