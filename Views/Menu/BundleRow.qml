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

    objectName: "menu_bundlePicture_" + index
    height: MenuStyle.metrics.info_pictureVector.height * 1.15

    Rectangle {
        id: thumb
        objectName: "Image_active"
        x: MenuStyle.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        width: MenuStyle.metrics.info_pictureVector.width
        height: width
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
    PhoneText {
        anchors.left: thumb.right
        anchors.leftMargin: MenuStyle.gap * 2
        anchors.right: remove.left
        anchors.verticalCenter: parent.verticalCenter
        text: row.readable ? "Bild " + (row.index + 1) : "Bild fehlt"
        font.pixelSize: MenuStyle.metrics.fontSize_r
        color: row.readable ? MenuStyle.textColor : MenuStyle.secondaryColor
    }
    Rectangle {
        id: remove
        objectName: "button_delete"
        anchors.right: arrows.left
        anchors.rightMargin: MenuStyle.gap
        anchors.verticalCenter: parent.verticalCenter
        width: MenuStyle.metrics.info_buttonVector.height
        height: width
        radius: width / 2
        color: removeArea.pressed ? MenuStyle.pressedColor : "transparent"
        Icon {
            objectName: "Image"
            anchors.centerIn: parent
            glyph: "\ue872"
            font.pixelSize: parent.height * 0.55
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
        anchors.right: parent.right
        anchors.rightMargin: MenuStyle.gap
        anchors.verticalCenter: parent.verticalCenter
        ArrowButton {
            objectName: "btn_up"
            width: thumb.height * 0.45
            height: thumb.height * 0.45
            onClicked: row.popupLogic.moveBundlePicture(row.index, -1)
        }
        ArrowButton {
            objectName: "btn_down"
            up: false
            width: thumb.height * 0.45
            height: thumb.height * 0.45
            onClicked: row.popupLogic.moveBundlePicture(row.index, 1)
        }
    }
}
