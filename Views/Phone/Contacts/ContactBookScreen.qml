import QtQuick
import Kestrune

// The contact book on its own: a title and the list, on the screen's plain background, which
// covers whatever is under it.
Rectangle {
    id: screen
    objectName: "ContactBookCanvas"
    required property ContactBook contactBook
    required property SkinHandler skins
    required property BackgroundHandler background
    readonly property color ink: skins.active_contactSkin.text
    color: background.plainColor

    MouseArea {
        anchors.fill: parent
    }

    Item {
        id: header
        objectName: "ContactBookHeader"
        width: parent.width
        height: Metrics.h(6)
        PhoneText {
            x: Metrics.w(20)
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Metrics.h(60)
            text: "Kontakte"
            font.pixelSize: Metrics.h(30)
            font.weight: Font.Medium
            color: screen.ink
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: Metrics.w(20)
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Metrics.h(50)
            spacing: Metrics.w(16)
            Repeater {
                model: ["\ue8b6", "\ue7fe", "\ue5d4"]
                delegate: Icon {
                    required property string modelData
                    glyph: modelData
                    width: Metrics.h(40) * 1.3
                    height: width
                    font.pixelSize: width
                    color: screen.ink
                }
            }
        }
    }

    ContactListView {
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Metrics.h(14)
        width: parent.width
        contactBook: screen.contactBook
        skins: screen.skins
    }
}
