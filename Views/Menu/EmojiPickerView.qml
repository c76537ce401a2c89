import QtQuick
import Kestrune

// The emoji picker: a card at the bottom of the screen with every emoji of the sheet. It leaves
// the message editor above it free, so its text field and emoji button stay within reach.
Item {
    id: view
    required property string title
    required property EmojiPickerPopup picker
    readonly property real cell: MenuStyle.metrics.emojiCell

    objectName: "chatmenu_emojiPicker"
    anchors.fill: parent

    Rectangle {
        objectName: "popup"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: MenuStyle.gap * 2
        width: MenuStyle.head.width
        height: head.height + grid.height + MenuStyle.gap * 2
        radius: MenuStyle.radius * 1.5
        color: MenuStyle.cardColor
        border.color: MenuStyle.dividerColor
        border.width: Math.max(1, Math.floor(MenuStyle.row.height / 90))
        // The card takes its own touches, none reach the popup beneath.
        MouseArea {
            anchors.fill: parent
        }
        Item {
            id: head
            objectName: "headPanel"
            width: parent.width
            height: MenuStyle.head.height * 0.8
            PhoneText {
                objectName: "head_lable"
                anchors.fill: parent
                verticalAlignment: Text.AlignVCenter
                horizontalAlignment: Text.AlignHCenter
                text: view.title
                font.pixelSize: MenuStyle.metrics.fontSize_p
                font.weight: Font.Medium
                color: MenuStyle.textColor
            }
        }
        Item {
            objectName: "scrollViewLayoutPanel"
            anchors.top: head.bottom
            width: parent.width
            height: grid.height
            Item {
                objectName: "scrollviewPanel"
                anchors.fill: parent
                GridView {
                    id: grid
                    objectName: "Scroll View"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.floor((parent.width - MenuStyle.gap * 2) / view.cell) * view.cell
                    height: MenuStyle.metrics.emojiGridHeight
                    clip: true
                    cellWidth: view.cell
                    cellHeight: view.cell
                    boundsBehavior: Flickable.StopAtBounds
                    model: view.picker.emojis
                    delegate: Item {
                        id: cellItem
                        required property int index
                        required property string modelData
                        objectName: "emoji_" + index
                        width: view.cell
                        height: view.cell
                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: MenuStyle.gap / 4
                            radius: width / 4
                            color: cellArea.pressed ? MenuStyle.pressedColor : "transparent"
                        }
                        Text {
                            objectName: "emojiCode"
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            text: cellItem.modelData
                            font.family: Theme.fontFamily
                            font.pixelSize: Math.min(MenuStyle.metrics.emojiTextSize, view.cell * 0.8)
                        }
                        MouseArea {
                            id: cellArea
                            anchors.fill: parent
                            onClicked: view.picker.choose(cellItem.index)
                        }
                    }
                }
                ScrollFade {
                    flick: grid
                }
            }
        }
    }
}
