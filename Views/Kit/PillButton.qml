import QtQuick

// The kit's button: a rounded pill with a caption that shrinks to fit, darker while pressed.
Rectangle {
    id: button
    property alias text: caption.text
    property bool accent: false
    property color accentColor: "#2f6fed"
    property alias fontSize: caption.font.pixelSize
    property alias textColor: caption.color
    signal clicked

    width: Metrics.w(3)
    height: Metrics.h(16)
    radius: height / 2
    color: accent ? accentColor : Qt.rgba(1, 1, 1, 0.14)
    opacity: enabled ? 1 : 0.45

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: Theme.mainBlack
        opacity: tap.pressed ? 0.22 : 0
    }
    PhoneText {
        id: caption
        anchors.centerIn: parent
        width: parent.width - parent.height / 2
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Metrics.h(50)
        font.weight: Font.Medium
        color: Theme.mainWhite
    }
    // A mouse area keeps the touch, which a tap handler would let on to the rows under a popup.
    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
