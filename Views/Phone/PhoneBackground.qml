import QtQuick
import Kestrune

// Behind the phone screen: a deep tint over the wallpaper for the dial pad and the call, a
// solid ground under a full-screen caller picture, or the skin's plain colour for the lists.
Item {
    id: background
    objectName: "bgImage"
    required property PhoneElements elements
    readonly property int look: elements.backgroundLook

    Rectangle {
        anchors.fill: parent
        visible: background.look === PhoneElements.Normal
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(0.04, 0.06, 0.10, 0.80) }
            GradientStop { position: 0.55; color: Qt.rgba(0.03, 0.05, 0.08, 0.88) }
            GradientStop { position: 1.0; color: Qt.rgba(0.01, 0.02, 0.03, 0.95) }
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: background.look !== PhoneElements.Normal
        color: background.look === PhoneElements.PlainLight ? Theme.mainWhite
             : background.look === PhoneElements.PlainDark ? Theme.mainBlack : "#12161b"
    }
    PictureImage {
        objectName: "CallerBackground"
        anchors.fill: parent
        picture: background.elements.backgroundPicture
        visible: ("" + background.elements.backgroundPicture.source) !== ""
    }
    // Keeps the call's texts and buttons readable over a bright picture.
    Rectangle {
        anchors.fill: parent
        visible: ("" + background.elements.backgroundPicture.source) !== ""
        gradient: Gradient {
            GradientStop { position: 0.0; color: Qt.rgba(0, 0, 0, 0.55) }
            GradientStop { position: 0.3; color: Qt.rgba(0, 0, 0, 0.1) }
            GradientStop { position: 0.55; color: Qt.rgba(0, 0, 0, 0.3) }
            GradientStop { position: 1.0; color: Qt.rgba(0, 0, 0, 0.7) }
        }
    }
}
