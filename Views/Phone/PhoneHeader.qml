import QtQuick
import Kestrune

// The phone app's title with its search and menu buttons, which have no action.
Item {
    id: header
    objectName: "headPanel"
    required property PhoneLayout sizes
    required property PhoneTabs tabs
    readonly property real unit: sizes.headerUnit

    Row {
        anchors.verticalCenter: parent.verticalCenter
        anchors.horizontalCenter: parent.horizontalCenter
        PhoneText {
            objectName: "HeaderText"
            width: 4 * header.unit
            height: header.unit
            verticalAlignment: Text.AlignVCenter
            text: "Telefon"
            font.pixelSize: header.sizes.headerFont
            font.weight: Font.Medium
            color: header.tabs.textColor
        }
        Item {
            objectName: "head_spacer"
            width: 4 * header.unit
            height: header.unit
        }
        Repeater {
            model: [["SearchButton", "\ue8b6"], ["MenuButton", "\ue5d4"]]
            delegate: Icon {
                required property var modelData
                objectName: modelData[0]
                glyph: modelData[1]
                width: header.unit
                height: header.unit
                font.pixelSize: header.unit * 0.8
                color: header.tabs.textColor
            }
        }
    }
}
