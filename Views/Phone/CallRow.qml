import QtQuick
import Kestrune

// One call of the list: the caller's name, the icon of how the call went, the green button
// that calls back and the info button, which has no action.
Item {
    id: row
    required property string name
    required property string stateIcon
    required property PhoneLayout sizes
    required property bool light
    signal callBack
    readonly property real icon: sizes.callIconSize
    readonly property bool missed: stateIcon === "missed" || stateIcon === "outgoingMissed"
    objectName: "CallRow:" + name
    width: sizes.callRowWidth
    height: sizes.callRowTextHeight + 2 * sizes.callRowPaddingVertical

    Row {
        x: row.sizes.callRowPaddingLeft - row.sizes.listPadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: row.sizes.listSpacing
        Icon {
            objectName: "ContactImage"
            width: row.icon
            height: row.icon
            glyph: row.stateIcon === "incoming" ? "\ue0b5" : row.stateIcon === "outgoing" ? "\ue0b2"
                 : row.stateIcon === "missed" ? "\ue0b4" : row.stateIcon === "outgoingMissed" ? "\ue0e4" : "\ue0b0"
            font.pixelSize: row.icon * 0.7
            color: row.missed ? Theme.mainRed : Theme.mainGrey
        }
        PhoneText {
            objectName: "NameText"
            width: row.sizes.callTextWidth
            height: row.sizes.callRowTextHeight
            verticalAlignment: Text.AlignVCenter
            text: row.name
            font.pixelSize: row.sizes.callRowFont
            // A name too long for the row elides at the size of its neighbours.
            fontSizeMode: Text.FixedSize
            color: row.missed ? Theme.mainRed : row.light ? Theme.mainBlack : Theme.mainWhite
        }
        Rectangle {
            objectName: "CallButton"
            width: row.icon
            height: row.icon
            radius: width / 2
            color: touch.pressed ? Qt.darker(Theme.mainGreen, 1.2) : Theme.mainGreen
            Icon {
                anchors.centerIn: parent
                glyph: "\ue0b0"
                font.pixelSize: parent.width * 0.6
            }
            MouseArea {
                id: touch
                anchors.fill: parent
                onClicked: row.callBack()
            }
        }
        Icon {
            objectName: "MenuButton"
            width: row.icon
            height: row.icon
            glyph: "\ue88f"
            font.pixelSize: row.icon * 0.75
            color: Theme.mainGrey
        }
    }
}
