import QtQuick
import Kestrune

// One chat of the list: a tap opens it, a long press shows its Edit and Delete buttons.
Rectangle {
    id: row
    required property string name
    required property string preview
    required property shownPicture avatar
    required property Chat chat
    required property Clock clock
    required property int index
    readonly property bool menuOpen: chat.list.menuFor === name
    readonly property bool last: index === ListView.view.count - 1
    objectName: "ChatRow:" + name
    height: Metrics.w(8)
    // The rows together make one rounded card: its background is drawn by the list.
    color: "transparent"

    // The press shows as a shade over the row.
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0.5, 0.5, 0.5, 0.22)
        visible: press.pressed
    }
    // A hairline between two rows, from the name to the right edge.
    Rectangle {
        visible: !row.last
        anchors.left: parent.left
        anchors.leftMargin: Metrics.w(8) + Metrics.w(20)
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.max(1, Metrics.h(1200))
        color: row.chat.fontColor
        opacity: 0.14
    }

    LongPressButton {
        id: longPress
        clock: row.clock
        onLongPress: row.chat.ShowChatContactMenu(true, row.name)
    }
    ButtonClickHandler {
        id: clicks
        longPress: longPress
    }

    Item {
        id: picture
        objectName: "ImageMask"
        width: Metrics.w(8)
        height: width
        anchors.verticalCenter: parent.verticalCenter
        Avatar {
            objectName: "ContactImage"
            anchors.centerIn: parent
            size: parent.width
            name: row.name
            picture: row.avatar
        }
        // The picture opens the chat however long it is held.
        TapArea {
            anchors.fill: parent
            onTapped: row.chat.openChat(row.name)
        }
    }
    Column {
        objectName: "NamePanel"
        anchors.left: picture.right
        anchors.leftMargin: Metrics.w(20)
        anchors.right: buttons.left
        anchors.rightMargin: Metrics.w(40)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Metrics.h(240)
        PhoneText {
            objectName: "NameText"
            width: parent.width
            text: row.name
            // A name keeps its size and elides.
            fontSizeMode: Text.FixedSize
            font.pixelSize: Metrics.w(20)
            font.weight: Font.DemiBold
            color: row.chat.fontColor
        }
        PhoneText {
            objectName: "LastMsgText"
            width: parent.width
            text: row.preview
            fontSizeMode: Text.FixedSize
            font.pixelSize: Metrics.w(30)
            color: row.chat.lastmsgFontColor
        }
    }
    Item {
        // The name's area takes the tap and the long press; the buttons have their own.
        anchors.left: picture.right
        anchors.right: buttons.left
        height: parent.height
        TapHandler {
            id: press
            onPressedChanged: pressed ? longPress.pointerDown() : longPress.pointerUp()
            onCanceled: longPress.pointerExit()
            onTapped: {
                clicks.OnClick();
                if (!longPress.longPressTriggered)
                    row.chat.openChat(row.name);
            }
        }
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Metrics.w(60)
        visible: row.menuOpen
        width: visible ? implicitWidth : 0
        Repeater {
            model: [["EditBtn", "\ue3c9", Theme.mainBlack80], ["DeleteBtn", "\ue872", Theme.mainRed]]
            delegate: Rectangle {
                id: button
                required property var modelData
                objectName: modelData[0]
                width: Metrics.w(16)
                height: Metrics.w(8)
                radius: width / 5
                color: modelData[2]
                Icon {
                    anchors.centerIn: parent
                    glyph: button.modelData[1]
                    width: parent.width * 0.6
                    height: width
                    font.pixelSize: width
                    color: Theme.mainWhite
                }
                TapHandler {
                    onTapped: if (button.modelData[0] === "DeleteBtn")
                        row.chat.askToHide(row.name)
                }
            }
        }
    }
}
