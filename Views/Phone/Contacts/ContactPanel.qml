import QtQuick
import Kestrune

// One contact of the list: picture, name, call and open buttons, and when open the number and
// a row of buttons, in an edit the edit's own. It shows the model's values and forwards touches.
Rectangle {
    id: panel
    required property int index
    required property string rowName
    required property string name
    required property string number
    required property shownPicture picture
    required property bool favourite
    required property string favIndex
    required property bool bigPicture
    required property bool expanded
    required property bool infoShown
    required property bool animated
    required property bool editing
    required property ContactBook contactBook
    required property color cardColor

    readonly property int closedHeight: Metrics.h(12)
    readonly property real pictureSize: closedHeight * 0.75
    readonly property real bigButton: pictureSize / 1.5
    readonly property real smallButton: pictureSize / 2
    readonly property int gap: Metrics.w(55)
    readonly property int pad: Metrics.w(50)

    objectName: rowName
    height: expanded ? 2 * closedHeight : closedHeight
    radius: closedHeight / 4
    color: cardColor
    clip: true
    Behavior on height {
        enabled: panel.animated
        NumberAnimation {
            duration: 150
            easing.type: Easing.OutCubic
        }
    }

    Item {
        id: head
        objectName: "HeadPanel"
        width: parent.width
        height: panel.closedHeight
        // Only the menu button opens and closes the panel; the picture takes a touch in an edit.
        Item {
            id: mask
            objectName: "ImageMask"
            x: panel.pad
            width: panel.pictureSize
            height: panel.pictureSize
            anchors.verticalCenter: parent.verticalCenter
            Avatar {
                objectName: "ContactImage"
                size: panel.pictureSize
                name: panel.name
                picture: panel.picture
            }
            // In an edit the picture can be changed.
            Rectangle {
                visible: panel.editing
                width: parent.width * 0.4
                height: width
                radius: width / 2
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                color: Theme.mainGreen
                Icon {
                    anchors.fill: parent
                    glyph: "\ue439"
                    font.pixelSize: parent.width * 0.6
                }
            }
            MouseArea {
                anchors.fill: parent
                enabled: panel.editing
                onClicked: panel.contactBook.editor.tapPicture(panel.index)
            }
        }
        ContactField {
            objectName: "NameTextInputField"
            anchors.left: mask.right
            anchors.leftMargin: panel.gap + (panel.editing ? Metrics.w(60) : 0)
            anchors.right: callButton.left
            anchors.rightMargin: panel.gap + (panel.editing ? Metrics.w(60) : 0)
            anchors.verticalCenter: parent.verticalCenter
            height: panel.pictureSize
            text: panel.name
            editing: panel.editing
            pixelSize: Metrics.h(40)
            onEdited: text => panel.contactBook.editor.name = text
        }
        ContactButton {
            id: callButton
            objectName: "CallButton"
            anchors.right: menuButton.left
            anchors.rightMargin: panel.gap
            anchors.verticalCenter: parent.verticalCenter
            width: panel.bigButton
            height: width
            glyph: "\ue0b0"
            ink: Theme.mainGreen
            onClicked: panel.contactBook.tapCall(panel.index)
        }
        ContactButton {
            id: menuButton
            objectName: "MenuButton"
            anchors.right: parent.right
            anchors.rightMargin: panel.pad
            anchors.verticalCenter: parent.verticalCenter
            width: panel.bigButton
            height: width
            glyph: "\ue5cf"
            filled: false
            glyphScale: 0.8
            rotation: panel.expanded ? 180 : 0
            Behavior on rotation {
                enabled: panel.animated
                NumberAnimation {
                    duration: 150
                }
            }
            onClicked: panel.contactBook.tapMenu(panel.index)
        }
    }

    ContactInfoPanel {
        objectName: "InfoPanel"
        y: panel.closedHeight
        width: parent.width
        height: panel.closedHeight
        visible: panel.infoShown
        index: panel.index
        number: panel.number
        favourite: panel.favourite
        favIndex: panel.favIndex
        bigPicture: panel.bigPicture
        editing: panel.editing
        contactBook: panel.contactBook
        pictureSize: panel.pictureSize
        smallButton: panel.smallButton
        pad: panel.pad
        gap: panel.gap
    }
}
