import QtQuick
import Kestrune

// The one frame of every menu popup: a card in the middle of the screen with its title, its
// rows and a Yes and a No button.
Item {
    id: frame
    property string title
    property string yesCaption: "OK"
    property string noCaption: "ABBRECHEN"
    // The rows' height; 0 lets the rows decide.
    property real bodyHeight: body.childrenRect.height
    // The card stands at the top, leaving the lower screen to a popup over it.
    property bool atTop: false
    default property alias rows: body.data
    signal yes
    signal no

    anchors.fill: parent

    // The device's keyboard pushes the card up, so that a field being typed in stays in view.
    readonly property var inputMethod: Qt.inputMethod
    readonly property real keyboardHeight: inputMethod.keyboardRectangle.height

    Rectangle {
        id: card
        objectName: "popup"
        anchors.horizontalCenter: parent.horizontalCenter
        y: frame.atTop ? MenuStyle.gap * 2 : Math.max(MenuStyle.gap, Math.min((parent.height - height) / 2,
                                            parent.height - frame.keyboardHeight - height - MenuStyle.gap))
        width: MenuStyle.head.width
        height: head.height + frame.bodyHeight + buttons.height + MenuStyle.gap * 2
        radius: MenuStyle.radius * 1.5
        color: MenuStyle.cardColor
        border.color: MenuStyle.dividerColor
        border.width: Math.max(1, Math.floor(MenuStyle.row.height / 90))

        PhoneText {
            id: head
            objectName: "head_lable"
            width: parent.width
            height: MenuStyle.head.height
            leftPadding: MenuStyle.gap * 3
            rightPadding: MenuStyle.gap * 3
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            text: frame.title
            font.pixelSize: MenuStyle.metrics.fontSize_p
            font.weight: Font.Medium
            color: MenuStyle.textColor
        }
        Item {
            id: body
            objectName: "infoPanel"
            y: head.height
            x: MenuStyle.gap
            width: parent.width - 2 * x
            height: frame.bodyHeight
        }
        Row {
            id: buttons
            objectName: "Menu_btns"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: MenuStyle.gap
            anchors.horizontalCenter: parent.horizontalCenter
            height: MenuStyle.row.height
            Item {
                objectName: "menu_button_N"
                width: MenuStyle.row.width / 2
                height: parent.height
                MenuPill {
                    objectName: "button"
                    anchors.centerIn: parent
                    width: MenuStyle.metrics.info_buttonVector.width * 0.9
                    height: MenuStyle.metrics.info_buttonVector.height * 0.9
                    text: frame.noCaption
                    onClicked: frame.no()
                }
            }
            Item {
                objectName: "menu_button_Y"
                width: MenuStyle.row.width / 2
                height: parent.height
                MenuPill {
                    objectName: "button"
                    anchors.centerIn: parent
                    width: MenuStyle.metrics.info_buttonVector.width * 0.9
                    height: MenuStyle.metrics.info_buttonVector.height * 0.9
                    accent: true
                    text: frame.yesCaption
                    onClicked: frame.yes()
                }
            }
        }
    }
}
