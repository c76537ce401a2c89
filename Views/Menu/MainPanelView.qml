import QtQuick
import Kestrune

// The menu's first page: a button for each section, and save, info and profiles below.
Rectangle {
    id: panel
    required property MainMenu menu

    anchors.fill: parent
    color: MenuStyle.pageColor

    PhoneText {
        id: title
        objectName: "main_lable"
        width: parent.width
        height: MenuStyle.metrics.titleHeight
        leftPadding: (parent.width - MenuStyle.row.width) / 2 + MenuStyle.gap
        verticalAlignment: Text.AlignBottom
        bottomPadding: MenuStyle.gap * 2
        text: "Einstellungen"
        font.pixelSize: MenuStyle.metrics.fontSize_h
        font.weight: Font.Medium
        color: MenuStyle.textColor
    }
    Flickable {
        anchors.top: title.bottom
        anchors.bottom: bottom.top
        width: parent.width
        clip: true
        contentHeight: buttons.height + MenuStyle.gap * 2
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: buttons
            objectName: "main_panel_top_buttons"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: MenuStyle.gap * 1.5
            Repeater {
                model: [
                    { name: "main_btn_call", text: "Anrufe", glyph: "\ue0b0", color: "#34c759" },
                    { name: "main_btn_status", text: "Status", glyph: "\ue1a4", color: "#0a84ff" },
                    { name: "main_btn_design", text: "Design", glyph: "\ue40a", color: "#bf5af2" },
                    { name: "main_btn_contacts", text: "Kontakte", glyph: "\ue7fd", color: "#ff9f0a" },
                    { name: "main_btn_chat", text: "Chat", glyph: "\ue0ca", color: "#30b0c7" }
                ]
                MenuMainButton {
                    required property var modelData
                    objectName: modelData.name
                    text: modelData.text
                    glyph: modelData.glyph
                    glyphColor: modelData.color
                    onClicked: panel.menu.open(modelData.name)
                }
            }
        }
    }
    Rectangle {
        id: bottom
        objectName: "main_panel_bottom_buttons"
        anchors.bottom: parent.bottom
        width: parent.width
        height: column.height + MenuStyle.gap * 4
        color: MenuStyle.pageColor
        Column {
            id: column
            anchors.centerIn: parent
            spacing: MenuStyle.gap
            MenuMainButton {
                objectName: "main_btn_info"
                text: "INFO"
                onClicked: panel.menu.open("main_btn_info")
            }
            MenuMainButton {
                objectName: "main_btn_profiles"
                text: "PROFILE"
                onClicked: panel.menu.open("main_btn_profiles")
            }
            MenuMainButton {
                objectName: "main_btn_save"
                text: "SPEICHERN"
                accent: true
                onClicked: panel.menu.open("main_btn_save")
            }
        }
    }
}
