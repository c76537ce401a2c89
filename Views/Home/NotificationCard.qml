import QtQuick
import Kestrune

// One notification card: the app's icon or the contact's picture, the app's name and the time,
// a title and a preview line, on a rounded panel that lets the wallpaper show through.
Item {
    id: card
    required property int index
    required property string name
    required property string chatName
    required property string title
    required property string content
    required property string time
    required property shownPicture picture
    required property skin colors
    required property bool tappable
    signal tapped(int row)

    readonly property bool isChat: name === "chatPopup"
    readonly property int pad: Metrics.w(24)
    objectName: name
    height: Metrics.h(10)

    // Cards float over the wallpaper: a soft shade just below the panel.
    Rectangle {
        anchors.fill: panel
        anchors.topMargin: Metrics.h(300)
        anchors.bottomMargin: -Metrics.h(300)
        radius: panel.radius
        color: Qt.rgba(0, 0, 0, 0.14)
    }
    Rectangle {
        id: panel
        objectName: "NotificationPanel"
        anchors.fill: parent
        radius: Metrics.w(24)
        color: Qt.rgba(card.colors.surface.r, card.colors.surface.g, card.colors.surface.b, 0.9)
        border.width: Math.max(1, Metrics.h(1600))
        border.color: Qt.rgba(card.colors.divider.r, card.colors.divider.g, card.colors.divider.b, 0.6)
    }
    NotificationIcon {
        id: icon
        objectName: "IconMask"
        x: card.pad
        anchors.verticalCenter: parent.verticalCenter
        side: Metrics.h(20)
        isChat: card.isChat
        picture: card.picture
    }
    Column {
        anchors.left: icon.right
        anchors.leftMargin: card.pad
        anchors.right: parent.right
        anchors.rightMargin: card.pad
        anchors.verticalCenter: parent.verticalCenter
        PhoneText {
            objectName: "AppText"
            width: parent.width
            text: (card.isChat ? "Nachrichten" : "Telefon") + " · " + card.time
            font.pixelSize: Metrics.h(75)
            color: card.colors.textSecondary
        }
        PhoneText {
            objectName: "StatusText"
            width: parent.width
            text: card.title
            font.pixelSize: Metrics.h(50)
            font.weight: Font.Medium
            color: card.colors.text
            // A long name elides at the card's size, as the line below it does.
            fontSizeMode: Text.FixedSize
        }
        PhoneText {
            objectName: "ContentText"
            width: parent.width
            visible: text !== ""
            text: card.content
            font.pixelSize: Metrics.h(50)
            fontSizeMode: Text.FixedSize
            color: card.colors.text
            opacity: 0.82
        }
    }
    Rectangle {
        anchors.fill: panel
        radius: panel.radius
        color: card.colors.pressed
        visible: tap.pressed
    }
    // A mouse area, so that a touch taken by a screen above the card never reaches it.
    MouseArea {
        id: tap
        anchors.fill: panel
        enabled: card.tappable
        onClicked: card.tapped(card.index)
    }

    // A new card drops in, already visible in its first frame.
    ParallelAnimation {
        running: true
        NumberAnimation {
            target: card
            property: "opacity"
            from: 0.4
            to: 1
            duration: 220
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: card
            property: "scale"
            from: 0.94
            to: 1
            duration: 220
            easing.type: Easing.OutCubic
        }
    }
}
