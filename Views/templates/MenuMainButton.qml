import QtQuick
import Kestrune

// A big button of the menu: an icon and a caption on a card, darker while pressed.
Rectangle {
    id: button
    property alias text: caption.text
    property string glyph
    property color glyphColor: MenuStyle.accentColor
    property bool accent: false
    // A name elides at the full size, as the captions beside it stand; other captions shrink.
    property bool elides: false
    signal clicked

    width: MenuStyle.metrics.btnVector.width
    height: MenuStyle.metrics.btnVector.height
    radius: MenuStyle.radius
    color: accent ? MenuStyle.accentColor : MenuStyle.cardColor
    opacity: enabled ? 1 : 0.4

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: MenuStyle.pressedColor
        visible: area.pressed
    }
    Rectangle {
        id: badge
        visible: button.glyph !== ""
        x: MenuStyle.gap * 2
        anchors.verticalCenter: parent.verticalCenter
        width: parent.height * 0.56
        height: width
        radius: width / 2
        color: Qt.rgba(button.glyphColor.r, button.glyphColor.g, button.glyphColor.b, 0.18)
        Icon {
            anchors.centerIn: parent
            glyph: button.glyph
            font.pixelSize: parent.height * 0.6
            color: button.glyphColor
        }
    }
    PhoneText {
        id: caption
        objectName: "ButtonText"
        anchors.left: badge.visible ? badge.right : parent.left
        anchors.leftMargin: MenuStyle.gap * 2
        anchors.right: chevron.left
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: badge.visible ? Text.AlignLeft : Text.AlignHCenter
        fontSizeMode: button.elides ? Text.FixedSize : Text.HorizontalFit
        font.pixelSize: MenuStyle.metrics.fontSize_p
        font.weight: Font.Medium
        color: button.accent ? MenuStyle.accentTextColor : MenuStyle.textColor
    }
    Icon {
        id: chevron
        anchors.right: parent.right
        anchors.rightMargin: MenuStyle.gap
        anchors.verticalCenter: parent.verticalCenter
        width: badge.visible ? parent.height * 0.5 : MenuStyle.gap
        glyph: badge.visible ? "\ue5cc" : ""
        font.pixelSize: parent.height * 0.45
        color: MenuStyle.secondaryColor
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
