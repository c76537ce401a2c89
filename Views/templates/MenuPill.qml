import QtQuick
import Kestrune

// The menu's button: a rounded pill with a caption that shrinks to fit, darker while pressed.
Rectangle {
    id: pill
    property alias text: caption.text
    property bool accent: false
    property color captionColor: accent ? MenuStyle.accentTextColor : MenuStyle.textColor
    signal clicked

    width: MenuStyle.metrics.info_buttonVector.width
    height: MenuStyle.metrics.info_buttonVector.height
    radius: height / 2
    color: accent ? MenuStyle.accentColor : MenuStyle.fieldColor
    opacity: enabled ? 1 : 0.4

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: MenuStyle.pressedColor
        visible: area.pressed
    }
    PhoneText {
        id: caption
        objectName: "Text"
        anchors.centerIn: parent
        width: parent.width - parent.height / 2
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: MenuStyle.metrics.fontSize_r
        font.weight: Font.Medium
        color: pill.captionColor
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: pill.clicked()
    }
}
