import QtQuick
import Kestrune

// One chat: the header with the contact's picture, name and status, and the history, newest
// just above the input bar, growing upward.
Rectangle {
    id: screen
    objectName: "ChatWindowCanvas"
    required property ChatWindow window
    required property MAIN main
    required property Clock clock
    required property InternalKeyboard keyboard
    color: window.historyBackgroundColor

    ChatHistoryList {
        id: history
        x: Metrics.w(40)
        width: parent.width - 2 * Metrics.w(40)
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: screen.window.historyBottom
        window: screen.window
        main: screen.main
        clock: screen.clock
    }
    StickyDate {
        anchors.top: header.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        list: history
        rows: screen.window.rows
        fontSize: screen.window.dateFontSize
        backing: screen.window.historyBackgroundColor
    }

    ChatWindowHeader {
        id: header
        window: screen.window
    }
    KeyboardView {
        keyboard: screen.keyboard
    }
    Loader {
        anchors.fill: parent
        active: screen.window.gallery.open
        sourceComponent: ChatGalleryView {
            gallery: screen.window.gallery
        }
    }
    // The window takes every touch that its parts do not.
    MouseArea {
        anchors.fill: parent
        z: -1
    }
}
