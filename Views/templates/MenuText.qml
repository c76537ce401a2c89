import QtQuick
import Kestrune

// A row of text; a line break in the text gives a second line.
MenuRow {
    id: row
    property string text
    property color color: MenuStyle.textColor

    PhoneText {
        objectName: "Text"
        anchors.fill: parent
        anchors.leftMargin: MenuStyle.gap * 2
        anchors.rightMargin: MenuStyle.gap * 2
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        fontSizeMode: Text.Fit
        text: row.text
        font.pixelSize: MenuStyle.metrics.fontSize_r
        color: row.color
    }
}
