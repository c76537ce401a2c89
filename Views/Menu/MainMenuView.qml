import QtQuick
import Kestrune

// The operator menu: the main panel with the section buttons, the sections over it, and the
// popups over everything. It is made when the menu is first opened.
Rectangle {
    id: view
    required property MainMenu menu
    required property MAIN main
    required property SkinHandler skins
    required property BackgroundHandler background

    readonly property var panels: menu.panels

    color: MenuStyle.pageColor

    Binding {
        target: MenuStyle
        property: "metrics"
        value: view.menu.metrics
    }
    Binding {
        target: MenuStyle
        property: "skin"
        value: view.skins.active_EditorSkin
    }
    // A field that keeps the focus while the menu is away would eat the operator's keys.
    onVisibleChanged: if (!visible)
        view.forceActiveFocus()

    MouseArea {
        anchors.fill: parent
    }
    MainPanelView {
        objectName: "mainPanel"
        visible: view.panels.mainPanel === true
        menu: view.menu
    }
    CallSectionView {
        objectName: "callPanel"
        visible: view.panels.callPanel === true
        menu: view.menu
        main: view.main
    }
    StatusSectionView {
        objectName: "statusPanel"
        visible: view.panels.statusPanel === true
        menu: view.menu
        main: view.main
    }
    DesignSectionView {
        objectName: "DesignPanel"
        visible: view.panels.DesignPanel === true
        menu: view.menu
        main: view.main
        background: view.background
    }
    ContactSectionView {
        objectName: "ContactPanel"
        visible: view.panels.ContactPanel === true
        menu: view.menu
    }
    ChatSectionView {
        objectName: "ChatPanel"
        visible: view.panels.ChatPanel === true
        menu: view.menu
        main: view.main
    }
    // The list lies over the Chat section, the editor over the list.
    AllChatsView {
        objectName: "AllChatPanel"
        visible: view.panels.AllChatPanel === true
        menu: view.menu
    }
    EditChatView {
        objectName: "EditChatPanel"
        visible: view.panels.EditChatPanel === true
        menu: view.menu
        main: view.main
    }
    InfoSectionView {
        objectName: "infoPanel"
        visible: view.panels.infoPanel === true
        menu: view.menu
    }
    ProfileSectionView {
        objectName: "ProfilePanel"
        visible: view.panels.ProfilePanel === true
        menu: view.menu
    }
    ProfileCreateView {
        objectName: "ProfilePanel_create"
        visible: view.panels.ProfilePanel_create === true
        menu: view.menu
    }
    ProfileLoadView {
        objectName: "ProfilePanel_load"
        visible: view.panels.ProfilePanel_load === true
        menu: view.menu
    }
    PopupLayer {
        anchors.fill: parent
        host: view.menu.popups
        main: view.main
    }
    // Shown while the profile is written.
    Rectangle {
        objectName: "SavePanel"
        anchors.fill: parent
        visible: view.menu.saving
        color: Qt.rgba(0, 0, 0, 0.5)
    }
}
