import QtQuick
import Kestrune

// The messenger's first screen: the title and two icons, and one row per chat with its
// picture, name and the preview of the message it opens at.
Rectangle {
    id: screen
    objectName: "ChatCanvas"
    required property Chat chat
    required property Clock clock
    color: chat.historyBackgroundColor

    Item {
        id: header
        objectName: "ChatHeader"
        width: parent.width
        height: Metrics.h(6)
        PhoneText {
            x: Metrics.w(20)
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Metrics.h(60)
            text: "Nachrichten"
            font.pixelSize: Metrics.h(30)
            font.weight: Font.Medium
            color: screen.chat.chatSkin.text
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: Metrics.w(20)
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Metrics.h(50)
            spacing: Metrics.w(16)
            Repeater {
                model: ["\ue8b6", "\ue5d4"]
                delegate: Icon {
                    required property string modelData
                    glyph: modelData
                    width: Metrics.h(40)
                    height: width
                    font.pixelSize: width
                    color: screen.chat.chatSkin.text
                }
            }
        }
    }

    ListView {
        id: rows
        objectName: "ChatMenuScrollview"
        anchors.top: header.bottom
        // The rows run on down to the navigation bar; the last one, scrolled up, stands clear of
        // it by the rows' side margin.
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Metrics.navigationBarHeight
        bottomMargin: Metrics.w(60)
        // The rows sit in the middle, with the same margin on either side.
        width: Metrics.screenWidth - 3 * Metrics.w(60)
        anchors.horizontalCenter: parent.horizontalCenter
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: screen.chat.list
        // One rounded card behind the rows, scrolling with them.
        Rectangle {
            parent: rows.contentItem
            z: -1
            width: rows.width
            height: rows.contentHeight
            radius: Metrics.w(30)
            color: screen.chat.panelColor
            visible: rows.count > 0
        }
        delegate: ChatListRow {
            chat: screen.chat
            clock: screen.clock
            width: rows.width
        }
    }

    HideChatConfirm {
        anchors.fill: parent
        chat: screen.chat
        visible: screen.chat.list.confirmFor !== ""
    }
}
