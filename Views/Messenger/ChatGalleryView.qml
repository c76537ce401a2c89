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
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        boundsBehavior: Flickable.StopAtBounds
        model: viewer.gallery
        Component.onCompleted: positionViewAtIndex(viewer.gallery.position, ListView.Beginning)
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
            MouseArea {
                anchors.fill: parent
                onClicked: viewer.gallery.close()
            }
        }
    }
    // Touches go to the viewer only.
    MouseArea {
        anchors.fill: parent
        z: -1
    }
}
