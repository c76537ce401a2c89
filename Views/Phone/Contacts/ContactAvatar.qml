import QtQuick
import Kestrune

// A round contact picture; without one, the name's initial on a colour of the name's own.
Rectangle {
    id: avatar
    required property real size
    required property string name
    property shownPicture picture
    readonly property string source: "" + picture.source
    width: size
    height: size
    radius: size / 2
    color: source !== "" ? "transparent" : Qt.hsla((Math.abs(hash(name)) % 360) / 360, 0.45, 0.5, 1)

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
    }
    // The store rounds the picture, once.
    Image {
        objectName: "ContactImagePicture"
        anchors.fill: parent
        visible: avatar.source !== ""
        source: avatar.source === "" ? "" : avatar.source + (avatar.source.indexOf("?") < 0 ? "?round=1" : "&round=1")
        rotation: -avatar.picture.turn
        sourceSize.width: avatar.size
        sourceSize.height: avatar.size
        fillMode: Image.PreserveAspectCrop
        smooth: true
    }
}
