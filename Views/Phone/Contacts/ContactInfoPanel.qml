import QtQuick
import Kestrune

// The part of an open contact panel under its head: the number, and the buttons, which an edit
// swaps for its own.
Item {
    id: info
    required property int index
    required property string number
    required property bool favourite
    required property string favIndex
    required property bool bigPicture
    required property bool editing
    required property ContactBook contactBook
    required property real pictureSize
    required property real smallButton
    required property int pad
    required property int gap
    readonly property ContactEditor editor: contactBook.editor
    readonly property real button: smallButton

    Item {
        objectName: "TextPanel"
        width: parent.width
        height: parent.height / 2
        Item {
            id: spacer
            objectName: "SpacerImage"
            width: info.pad + info.pictureSize + info.gap
            height: parent.height
        }
        PhoneText {
            id: label
            objectName: "NumberLabel"
            anchors.left: spacer.right
            anchors.verticalCenter: parent.verticalCenter
            text: "Mobil: "
            font.pixelSize: Metrics.h(50)
            color: Theme.mainWhite80
        }
        ContactField {
            objectName: "NumberTextInputField"
            anchors.left: label.right
            anchors.leftMargin: info.editing ? Metrics.w(60) : 0
            anchors.right: parent.right
            anchors.rightMargin: info.pad + Metrics.w(60)
            anchors.verticalCenter: parent.verticalCenter
            height: parent.height * 0.7
            text: info.number
            editing: info.editing
            pixelSize: Metrics.h(50)
            onEdited: text => info.editor.number = text
        }
    }

    Row {
        objectName: "ButtonPanel"
        y: parent.height / 2
        height: parent.height / 2
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Metrics.w(14)

        // Outside an edit.
        ContactButton {
            objectName: "FavoriteButton"
            visible: !info.editing
            width: info.pictureSize
            height: info.button
            glyph: info.favourite ? "\ue838" : "\ue83a"
            ink: info.favourite ? "#ffcc33" : Theme.mainWhite
            onClicked: info.contactBook.tapFavourite(info.index)
            PhoneText {
                objectName: "favIndex"
                anchors.right: parent.right
                anchors.rightMargin: parent.height * 0.22
                anchors.verticalCenter: parent.verticalCenter
                text: info.favIndex
                font.pixelSize: Metrics.h(50)
                font.weight: Font.Medium
                color: "#ffcc33"
            }
        }
        ContactButton {
            objectName: "InfoButton"
            visible: !info.editing
            width: info.button
            height: width
            glyph: "\ue88f"
        }
        ContactButton {
            objectName: "VideoButton"
            visible: !info.editing
            width: info.button
            height: width
            glyph: "\ue04b"
        }

        // In an edit.
        ContactButton {
            objectName: "cancelEditButton"
            visible: info.editing
            width: info.button
            height: width
            glyph: "\ue5cd"
            ink: Theme.mainRed
            onClicked: info.editor.tapCancel(info.index)
        }
        ContactButton {
            objectName: "deletePPButton"
            visible: info.editing
            width: info.button
            height: width
            glyph: "\uf022"
            ink: Theme.mainRed
            onClicked: info.editor.tapDeletePicture(info.index)
        }
        ContactButton {
            objectName: "addBigPictureBtn"
            visible: info.editing
            width: info.button
            height: width
            glyph: "\ue1bc"
            ink: info.bigPicture ? Theme.mainGreen : Theme.mainWhite
            onClicked: info.editor.tapBigPicture(info.index)
        }
        ContactButton {
            objectName: "deleteContactButton"
            visible: info.editing
            width: info.button
            height: width
            glyph: "\ue872"
            ink: Theme.mainRed
            onClicked: info.editor.tapDeleteContact(info.index)
        }

        ContactButton {
            objectName: "EditButton"
            width: info.button
            height: width
            glyph: info.editing ? "\ue161" : "\ue3c9"
            ink: info.editing ? Theme.mainGreen : Theme.mainWhite
            onClicked: info.contactBook.tapEdit(info.index)
        }
    }
}
