import QtQuick
import Kestrune

// The letter that heads the names beginning with it.
Item {
    id: row
    required property string letter
    required property color ink
    objectName: "Letter_" + letter
    height: Metrics.h(30) + Metrics.h(60)

    PhoneText {
        objectName: "NameText"
        x: Metrics.w(50) + Metrics.w(40)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Metrics.h(200)
        width: Metrics.screenWidth - Metrics.w(3)
        height: Metrics.h(30)
        verticalAlignment: Text.AlignBottom
        text: row.letter
        font.pixelSize: Metrics.h(40)
        font.weight: Font.Medium
        color: row.ink
    }
}
