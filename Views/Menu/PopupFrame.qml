import QtQuick
import Kestrune

// The one frame of every menu popup: a card in the middle of the screen with its title, its
// rows and a Yes and a No button. A popup of a given height keeps its card within it; the card
// itself is only as high as its rows, so that no popup shows an empty stretch.
Item {
    id: frame
    property string title
    property string yesCaption: "OK"
    property string noCaption: "ABBRECHEN"
    // The popup's own height; 0 makes it as high as its card.
    property real frameHeight: 0
    // The rows' height; by default the height they take.
    property real bodyHeight: body.childrenRect.height
    // The most the rows may take within the popup's height.
    readonly property real bodyRoom: box.height - head.height - buttons.height - MenuStyle.gap * 2
    // The card stands at the top, leaving the lower screen to a popup over it.
    property bool atTop: false
    default property alias rows: body.data
    signal yes
    signal no

    // Scrolls a column of rows so that the item lies in view, above the device's keyboard too.
    function keepInView(flick, item) {
        if (!flick || !item || !frame.visible)
            return
        let inside = item
        while (inside && inside !== flick.contentItem)
            inside = inside.parent
        if (!inside)
            return
        const top = item.mapToItem(flick.contentItem, 0, 0).y
        const flickTop = flick.mapToItem(frame, 0, 0).y
        const visibleHeight = Math.min(flick.height, frame.height - frame.keyboardHeight - flickTop)
        const most = Math.max(0, flick.contentHeight - flick.height)
        if (top + item.height > flick.contentY + visibleHeight)
            flick.contentY = Math.min(most, top + item.height - visibleHeight + MenuStyle.gap)
        else if (top < flick.contentY)
            flick.contentY = Math.max(0, top - MenuStyle.gap)
    }

    anchors.fill: parent

    // The device's keyboard pushes the card up, so that a field being typed in stays in view.
    readonly property var inputMethod: Qt.inputMethod
    readonly property real keyboardHeight: inputMethod.keyboardRectangle.height
    readonly property real cardHeight: head.height + frame.bodyHeight + buttons.height + MenuStyle.gap * 2

    Item {
        id: box
        objectName: "popup"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (parent.height - height) / 2
        width: MenuStyle.head.width
        height: frame.frameHeight > 0 ? frame.frameHeight : frame.cardHeight
    }
    Rectangle {
        id: card
        objectName: "popupCard"
        x: box.x
        y: frame.atTop ? MenuStyle.gap * 2
                       : Math.max(MenuStyle.gap, Math.min((parent.height - height) / 2,
                                                          parent.height - frame.keyboardHeight - height - MenuStyle.gap))
        width: box.width
        height: Math.min(frame.cardHeight, box.height)
        radius: MenuStyle.radius * 1.5
        color: MenuStyle.cardColor
        border.color: MenuStyle.dividerColor
        border.width: Math.max(1, Math.floor(MenuStyle.row.height / 90))
        clip: true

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
        // The rows are a row wide, as in a section's card; each keeps its own margins.
        Item {
            id: body
            objectName: "infoPanel"
            y: head.height
            width: parent.width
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
