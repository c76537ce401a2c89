import QtQuick
import Kestrune

// The label over one day's calls: "Heute", "Gestern", "vor 2 Tagen" ... "letzte Woche".
Item {
    id: label
    required property string text
    required property PhoneLayout sizes
    required property bool light
    width: sizes.screenWidth
    height: sizes.callLabelHeight * 1.6

    PhoneText {
        objectName: "NameText"
        x: label.sizes.callRowPaddingLeft - label.sizes.listPadding
        anchors.bottom: parent.bottom
        width: label.sizes.callTextWidth
        height: label.sizes.callLabelHeight
        verticalAlignment: Text.AlignVCenter
        text: label.text
        font.pixelSize: label.sizes.callRowFont
        font.weight: Font.Medium
        color: Theme.mainGreen
    }
}
