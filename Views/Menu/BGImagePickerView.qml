import QtQuick
import Kestrune

// The preset wallpapers as tiles, two to a row, each showing the middle of its picture; the
// marked one carries a check mark.
PopupFrame {
    id: popup
    required property BGImagePickerPopup picker

    frameHeight: Metrics.screenHeight - Metrics.h(8)
    bodyHeight: Metrics.h(3)

    GridView {
        id: grid
        objectName: "Scroll View"
        // The scroll panel keeps a margin to the card's edges.
        anchors.fill: parent
        anchors.leftMargin: MenuStyle.gap
        anchors.rightMargin: MenuStyle.gap
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: width / 2
        cellHeight: MenuStyle.metrics.info_BGImagePickerPanelVector.height
        model: popup.picker.presets
        // The wallpaper on show is in view when the popup opens.
        Component.onCompleted: if (popup.picker.marked)
            positionViewAtIndex(popup.picker.activeBGInt, GridView.Center)
        delegate: Item {
            id: tile
            required property int index
            required property url source
            required property size pictureSize
            readonly property bool marked: popup.picker.marked && popup.picker.activeBGInt === index
            objectName: "bgImagePickerPanel_" + index
            width: grid.cellWidth
            height: grid.cellHeight
            Rectangle {
                id: card
                anchors.fill: parent
                anchors.margins: MenuStyle.gap / 2
                // Square, as the picture in it: a clip cannot round its corners.
                color: Theme.mainBlack
                clip: true
                // The picture at its size, centred on the tile; only its middle, as much as
                // the tile shows, is drawn.
                Image {
                    objectName: "Image"
                    readonly property size shown: popup.picker.pictureSize(Qt.size(tile.width, tile.height),
                                                                           tile.pictureSize)
                    x: (tile.width - width) / 2 - card.x
                    y: (tile.height - height) / 2 - card.y
                    width: shown.width
                    height: shown.height
                    source: tile.source + "/" + Math.round(shown.width) + "x" + Math.round(shown.height)
                    // A pixel more all round, so that no edge of the tile is left out at half pixels.
                    sourceSize.width: card.width + 2
                    sourceSize.height: card.height + 2
                    fillMode: Image.Pad
                }
                Rectangle {
                    anchors.fill: parent
                    color: "transparent"
                    border.width: tile.marked ? Math.max(3, width / 40) : 0
                    border.color: MenuStyle.accentColor
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: popup.picker.ChooseNewPresetBG(tile.index)
                }
            }
            // On the tile's lower right corner.
            Rectangle {
                objectName: "activeImage"
                visible: tile.marked
                width: Metrics.w(10)
                height: width
                x: tile.width - width
                y: tile.height - height
                radius: width / 2
                color: MenuStyle.accentColor
                border.width: Math.max(2, width / 18)
                border.color: MenuStyle.cardColor
                Icon {
                    anchors.centerIn: parent
                    glyph: "\ue5ca"
                    font.pixelSize: parent.height * 0.7
                    color: MenuStyle.accentTextColor
                }
            }
        }
    }
    ScrollFade {
        flick: grid
    }
}
