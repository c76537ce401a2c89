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
        anchors.top: top.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: screen.window.historyBottom
        window: screen.window
        main: screen.main
        clock: screen.clock
    }
    StickyDate {
        anchors.top: top.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        list: history
        rows: screen.window.rows
        fontSize: screen.window.dateFontSize
        backing: screen.window.historyBackgroundColor
    }

    Rectangle {
        id: top
        objectName: "TopPanel"
        width: parent.width
        height: Metrics.h(25) + Metrics.h(15) + Metrics.h(60)
        color: screen.window.panelColor
        Row {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Metrics.h(120)
            height: Metrics.h(15)
            spacing: Metrics.w(40)
            Item {
                objectName: "BackBtn"
                width: Metrics.h(40) + Metrics.w(20)
                height: parent.height
                Icon {
                    anchors.centerIn: parent
                    glyph: "\ue5c4"
                    width: Metrics.h(40)
                    height: width
                    font.pixelSize: width
                    color: screen.window.fontColor
                }
                TapHandler {
                    onTapped: screen.window.back()
                }
            }
            Avatar {
                objectName: "ContactImageMask"
                anchors.verticalCenter: parent.verticalCenter
                size: Metrics.h(15)
                name: screen.window.contactName
                picture: screen.window.avatar
            }
            Column {
                objectName: "TextPanel"
                anchors.verticalCenter: parent.verticalCenter
                width: screen.width / 2.5
                PhoneText {
                    objectName: "ContactName"
                    width: parent.width
                    text: screen.window.contactName
                    // A name keeps its size and elides.
                    fontSizeMode: Text.FixedSize
                    font.pixelSize: Metrics.h(45)
                    font.weight: Font.Medium
                    color: screen.window.fontColor
                }
                Row {
                    objectName: "StatusPanel"
                    spacing: screen.width / 2.5 / 30
                    Rectangle {
                        objectName: "StatusDot"
                        visible: screen.window.statusDot
                        anchors.verticalCenter: parent.verticalCenter
                        width: Metrics.h(15) / 6.0
                        height: width
                        radius: width / 2
                        color: Theme.mainGreen
                    }
                    PhoneText {
                        objectName: "ContactStatus"
                        text: screen.window.statusText
                        font.pixelSize: Metrics.h(60)
                        color: screen.window.lastmsgFontColor
                    }
                }
            }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: Metrics.w(20)
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Metrics.h(60)
            spacing: Metrics.w(14)
            Repeater {
                model: [["SearchBtn", "\ue8b6"], ["MenuBtn", "\ue5d4"]]
                delegate: Icon {
                    required property var modelData
                    objectName: modelData[0]
                    glyph: modelData[1]
                    width: Metrics.h(40)
                    height: width
                    font.pixelSize: width
                    color: screen.window.fontColor
                }
            }
        }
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
