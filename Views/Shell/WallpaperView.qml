import QtQuick
import Kestrune

// What lies behind every screen: the plain colour, and over it the wallpaper picture, scaled to
// the screen's height (and further where the screen is wider than the picture, so that no bar
// shows), turned by its orientation and moved by its offset.
Item {
    id: view
    required property BackgroundHandler background
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: view.background.plainColor
    }
    Item {
        id: holder
        objectName: "BGImage"
        visible: view.background.wallpaperVisible
        readonly property real pictureWidth: view.background.pictureSize.width
        readonly property real pictureHeight: view.background.pictureSize.height
        readonly property real scaleToHeight: pictureHeight > 0 ? Math.max(view.height / pictureHeight,
                                                                            view.width / pictureWidth) : 1
        width: pictureWidth * scaleToHeight
        height: pictureHeight * scaleToHeight
        x: (view.width - width) / 2 + view.background.offsetX
        y: (view.height - height) / 2
        // Stored turns count counter-clockwise, the screen's clockwise.
        rotation: -view.background.wallpaperTurn

        Image {
            anchors.fill: parent
            source: view.background.shownSource
            sourceSize.width: Math.ceil(holder.width)
            sourceSize.height: Math.ceil(holder.height)
            fillMode: Image.Stretch
            smooth: true
            cache: true
        }
    }
}
