import QtQuick
import Kestrune

// A round contact picture; without a picture, the name's initial on a colour of its own.
Rectangle {
    id: avatar
    required property real size
    required property string name
    property shownPicture picture
    readonly property string source: "" + picture.source
    width: size
    height: size
    radius: size / 2
    color: source !== "" ? "transparent" : Qt.hsla((Math.abs(hash(name)) % 360) / 360, 0.42, 0.46, 1)

    function hash(text: string): int {
        let h = 0;
        for (let i = 0; i < text.length; ++i)
            h = (h * 31 + text.charCodeAt(i)) | 0;
        return h;
    }

    PhoneText {
        anchors.centerIn: parent
        visible: avatar.source === ""
        text: avatar.name.length > 0 ? avatar.name.charAt(0).toUpperCase() : ""
        font.pixelSize: avatar.size * 0.45
        font.weight: Font.Medium
        color: Theme.mainWhite
    }
    // The store cuts the picture round, once.
    Image {
        anchors.fill: parent
        visible: avatar.source !== ""
        source: avatar.picture.rounded
        rotation: -avatar.picture.turn
        sourceSize.width: avatar.size
        sourceSize.height: avatar.size
        fillMode: Image.PreserveAspectCrop
        smooth: true
    }
}
