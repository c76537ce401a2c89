import QtQuick
import Kestrune

// A stored picture covering its place, turned upright by its orientation and cropped, never
// stretched: a quarter turn swaps the sides that the picture has to cover.
Item {
    id: frame
    required property shownPicture picture
    // Fit shows the whole picture inside its place; otherwise it covers the place.
    property bool fit: false
    readonly property bool quarterTurn: Math.abs(frame.picture.turn) % 180 === 90

    clip: true

    Image {
        objectName: "PictureImage"
        anchors.centerIn: parent
        width: frame.quarterTurn ? frame.height : frame.width
        height: frame.quarterTurn ? frame.width : frame.height
        rotation: -frame.picture.turn
        source: frame.picture.source
        fillMode: frame.fit ? Image.PreserveAspectFit : Image.PreserveAspectCrop
        smooth: true
    }
}
