import QtQuick
import Kestrune

// The round icon of a notification card: the app's glyph on its colours, or the contact's
// picture with the app's glyph as a small badge.
Item {
    id: icon
    required property int side
    required property bool isChat
    required property shownPicture picture
    readonly property bool hasPicture: ("" + picture.source) !== ""
    width: side
    height: side

    Rectangle {
        anchors.fill: parent
        visible: !icon.hasPicture
        radius: width / 2
        gradient: Gradient {
            GradientStop {
                position: 0
                color: icon.isChat ? "#5ab2ff" : "#ff7a6b"
            }
            GradientStop {
                position: 1
                color: icon.isChat ? "#1769e0" : "#e53935"
            }
        }
        Icon {
            objectName: "Icon"
            anchors.centerIn: parent
            width: parent.width * 0.56
            height: width
            glyph: icon.isChat ? "\ue0ca" : "\ue61f"
            font.pixelSize: width
        }
    }
    Avatar {
        visible: icon.hasPicture
        size: icon.side
        name: ""
        picture: icon.picture
    }
    Rectangle {
        visible: icon.hasPicture
        width: icon.side * 0.42
        height: width
        radius: width / 2
        x: icon.side - width * 0.8
        y: icon.side - width * 0.8
        color: "#1769e0"
        border.width: Math.max(1, width / 14)
        border.color: Theme.mainWhite
        Icon {
            anchors.centerIn: parent
            width: parent.width * 0.6
            height: width
            glyph: "\ue0ca"
            font.pixelSize: width
        }
    }
}
