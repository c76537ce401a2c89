import QtQuick
import Kestrune

// The picture viewer: the chat's pictures side by side, a swipe away from each other, each
// whole and upright on black; a tap closes it.
Rectangle {
    id: viewer
    objectName: "PictureViewPanel"
    required property ChatGallery gallery
    color: Theme.mainBlack

    ListView {
        id: pages
        objectName: "ChatGallery"
        anchors.fill: parent
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        // The pages follow the finger and do not glide on; once it lets go they settle on the
        // page the gallery picks.
        maximumFlickVelocity: 0
        model: viewer.gallery
        Component.onCompleted: positionViewAtIndex(viewer.gallery.position, ListView.Beginning)
        onDragStarted: settle.stop()
        onDragEnded: settle.start(contentX - originX, viewer.gallery.SnapToPosition(contentX - originX, width) * width)
        SnapGlide {
            id: settle
            onMoved: offset => pages.contentX = pages.originX + offset
        }
        delegate: Item {
            id: page
            required property shownPicture picture
            required property string label
            required property int index
            // The pages of one opening are named after their template and numbered from 1.
            objectName: "PicturePrefab_" + (index + 1)
            width: pages.width
            height: pages.height
            PictureImage {
                anchors.fill: parent
                picture: page.picture
                fit: true
                clip: false
            }
            // Only a tap closes the viewer, never a swipe.
            TapArea {
                anchors.fill: parent
                onTapped: viewer.gallery.close()
            }
        }
    }
    // Touches go to the viewer only.
    MouseArea {
        anchors.fill: parent
        z: -1
    }
}
