import QtQuick

// A label over a wallpaper: the text with a soft dark copy under it, so that it reads on bright
// and busy pictures alike.
Item {
    id: label
    property alias text: front.text
    property alias font: front.font
    property alias color: front.color
    property alias horizontalAlignment: front.horizontalAlignment
    property real shadowOffset: Math.max(1, front.font.pixelSize / 18)
    implicitWidth: front.implicitWidth
    implicitHeight: front.implicitHeight

    PhoneText {
        anchors.fill: parent
        anchors.topMargin: label.shadowOffset
        anchors.leftMargin: label.shadowOffset * 0.5
        text: front.text
        font: front.font
        horizontalAlignment: front.horizontalAlignment
        verticalAlignment: front.verticalAlignment
        color: Qt.rgba(0, 0, 0, 0.45)
    }
    PhoneText {
        id: front
        anchors.fill: parent
        verticalAlignment: Text.AlignVCenter
    }
}
