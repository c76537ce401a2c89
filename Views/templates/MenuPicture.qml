import QtQuick
import Kestrune

// A row with a round picture in its middle; a touch on the picture is its action.
MenuRow {
    id: row
    required property shownPicture picture
    property bool pickable: true
    signal clicked

    height: MenuStyle.metrics.info_pictureVector.height + MenuStyle.gap * 2
    clip: true

    Item {
        objectName: "button_picture"
        anchors.centerIn: parent
        width: MenuStyle.metrics.info_pictureVector.width
        height: width
        // Without a picture of its own, the outline of a person.
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: MenuStyle.fieldColor
            Icon {
                anchors.centerIn: parent
                glyph: "\ue7fd"
                font.pixelSize: parent.height * 0.6
                color: MenuStyle.secondaryColor
            }
        }
        PictureImage {
            objectName: "image_picture"
            anchors.fill: parent
            picture: row.picture
        }
        // The picture is round: the card's colour covers its corners.
        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 1.42
            height: width
            radius: width / 2
            color: "transparent"
            border.width: (width - parent.width) / 2 + 1
            border.color: MenuStyle.cardColor
        }
        Rectangle {
            visible: row.pickable
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: parent.width / 3
            height: width
            radius: width / 2
            color: MenuStyle.accentColor
            Icon {
                anchors.centerIn: parent
                glyph: "\ue3c9"
                font.pixelSize: parent.height * 0.6
                color: MenuStyle.accentTextColor
            }
        }
        MouseArea {
            anchors.fill: parent
            enabled: row.pickable
            onClicked: row.clicked()
        }
    }
}
