import QtQuick
import Kestrune

// One picture of a bundle: its thumbnail, upright, which a touch replaces, and buttons to
// delete it and move it. A picture that cannot be read shows a placeholder.
MenuRow {
    id: row
    required property EditMsgPopup popupLogic
    required property int index
    required property string name
    required property shownPicture picture
    required property bool readable

    readonly property size button: MenuStyle.metrics.info_buttonVector
    // The two spacers share what the thumbnail and the buttons leave of the row.
    readonly property real spacerWidth: 0.3 * (width - (remove.width + arrows.width + thumb.width + 3
                                                        * line.spacing))

    objectName: "menu_bundlePicture_" + index
    width: MenuStyle.row.width
    height: MenuStyle.metrics.info_pictureVector.height * 1.15

    Row {
        id: line
        anchors.centerIn: parent
        spacing: MenuStyle.gap
        Item {
            objectName: "spacer01"
            width: row.spacerWidth
            height: thumb.height
        }
        Rectangle {
            id: thumb
            objectName: "Image_active"
            width: MenuStyle.metrics.info_pictureVector.width
            height: MenuStyle.metrics.info_pictureVector.height
            radius: MenuStyle.radius / 2
            color: MenuStyle.fieldColor
            clip: true
            Icon {
                visible: !row.readable
                anchors.centerIn: parent
                glyph: "\ue3ad"
                font.pixelSize: parent.height * 0.5
                color: MenuStyle.secondaryColor
            }
            PictureImage {
                anchors.fill: parent
                visible: row.readable
                picture: row.picture
            }
            MouseArea {
                anchors.fill: parent
                onClicked: row.popupLogic.replaceBundlePicture(row.index)
            }
        }
        Item {
            objectName: "spacer02"
            width: row.spacerWidth
            height: thumb.height
            PhoneText {
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                text: row.readable ? "Bild " + (row.index + 1) : "Fehlt"
                font.pixelSize: MenuStyle.metrics.fontSize_r
                color: row.readable ? MenuStyle.textColor : MenuStyle.secondaryColor
            }
        }
        Rectangle {
            id: remove
            objectName: "button_delete"
            anchors.verticalCenter: parent.verticalCenter
            width: row.button.width / 3
            height: row.button.height
            radius: height / 2
            color: removeArea.pressed ? MenuStyle.pressedColor : "transparent"
            Icon {
                objectName: "Image"
                anchors.centerIn: parent
                width: parent.width / 2
                height: parent.height / 2
                glyph: "\ue872"
                font.pixelSize: height
                color: Theme.mainRed
            }
            MouseArea {
                id: removeArea
                anchors.fill: parent
                onClicked: row.popupLogic.deleteBundlePicture(row.index)
            }
        }
        Column {
            id: arrows
            objectName: "upDownPanel"
            width: thumb.width / 3
            height: thumb.height
            ArrowButton {
                objectName: "btn_up"
                width: arrows.width
                height: arrows.height / 2
                onClicked: row.popupLogic.moveBundlePicture(row.index, -1)
            }
            ArrowButton {
                objectName: "btn_down"
                up: false
                width: arrows.width
                height: arrows.height / 2
                onClicked: row.popupLogic.moveBundlePicture(row.index, 1)
            }
        }
    }
}
