import QtQuick
import Kestrune

// The preset wallpapers as tiles, two to a row, each showing the middle of its picture at the
// tile's width; the marked one carries a check mark.
PopupFrame {
    id: popup
    required property BGImagePickerPopup picker

    frameHeight: Metrics.screenHeight - Metrics.h(8)
    bodyHeight: Metrics.h(3)

    GridView {
        id: grid
        objectName: "Scroll View"
        anchors.fill: parent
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
            objectName: "bgImagePickerPanel_" + index
            width: grid.cellWidth
            height: grid.cellHeight
            Rectangle {
                anchors.fill: parent
                anchors.margins: MenuStyle.gap / 2
                radius: MenuStyle.radius
                color: Theme.mainBlack
                clip: true
                border.width: marked ? Math.max(3, width / 40) : 0
                border.color: MenuStyle.accentColor
                readonly property bool marked: popup.picker.marked && popup.picker.activeBGInt === tile.index
                Image {
                    objectName: "Image"
                    anchors.fill: parent
                    anchors.margins: parent.border.width
                    source: tile.source
                    sourceSize.width: width
                    fillMode: Image.PreserveAspectCrop
                }
                Rectangle {
                    objectName: "activeImage"
                    visible: parent.marked
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: MenuStyle.gap
                    width: Metrics.w(10)
                    height: width
                    radius: width / 2
                    color: MenuStyle.accentColor
                    Icon {
                        anchors.centerIn: parent
                        glyph: "\ue5ca"
                        font.pixelSize: parent.height * 0.7
                        color: MenuStyle.accentTextColor
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: popup.picker.ChooseNewPresetBG(tile.index)
                }
            }
        }
    }
    ScrollFade {
        flick: grid
    }
}
