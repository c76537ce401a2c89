import QtQuick

// A red circle with a count, for unread messages and missed calls.
Rectangle {
    id: badge
    required property string count
    width: Metrics.w(12)
    height: width
    radius: width / 2
    color: Theme.mainRed
    border.color: Qt.rgba(1, 1, 1, 0.9)
    border.width: Math.max(2, width / 18)
    visible: count !== ""

    PhoneText {
        objectName: "InboxInt"
        anchors.centerIn: parent
        width: parent.width * 0.8
        height: parent.height * 0.8
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: badge.count
        font.pixelSize: parent.height * 0.52
        font.weight: Font.Medium
        fontSizeMode: Text.Fit
        minimumPixelSize: 5
        color: Theme.mainWhite
    }
}
