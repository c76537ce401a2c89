import QtQuick
import Kestrune

// One message of the chat editor: whether it shows when the chat opens, its side, its text,
// and buttons to edit it and to move it up or down.
Rectangle {
    id: row
    required property EditChatPanel editor
    required property int index
    required property string text
    required property string side
    required property bool startVisible

    readonly property size button: MenuStyle.metrics.info_buttonVector
    readonly property bool sided: row.side === "in" || row.side === "out"

    objectName: "menuChatMsg_" + index
    width: MenuStyle.row.width
    height: MenuStyle.row.height
    radius: MenuStyle.radius
    color: MenuStyle.cardColor

    Item {
        id: mark
        objectName: "Image_active"
        x: MenuStyle.gap
        anchors.verticalCenter: parent.verticalCenter
        width: MenuStyle.metrics.info_pictureVector.width * 0.5
        height: MenuStyle.metrics.info_pictureVector.height * 0.5
        Icon {
            anchors.centerIn: parent
            glyph: row.startVisible ? "\ue8f4" : "\ue8f5"
            font.pixelSize: parent.height * 0.7
            color: row.startVisible ? MenuStyle.accentColor : MenuStyle.secondaryColor
        }
        MouseArea {
            anchors.fill: parent
            onClicked: row.editor.setStart(row.index)
        }
    }
    Rectangle {
        id: sideButton
        objectName: "button_inOut"
        anchors.left: mark.right
        anchors.leftMargin: MenuStyle.gap
        anchors.verticalCenter: parent.verticalCenter
        width: row.button.width * 0.25
        height: row.button.height
        radius: height / 2
        color: row.side === "in" ? MenuStyle.inColor : row.side === "out" ? MenuStyle.outColor
                                                                          : row.side === "date" ? MenuStyle.dateColor
                                                                                                : MenuStyle.fieldColor
        PhoneText {
            objectName: "Text"
            anchors.centerIn: parent
            width: parent.width - MenuStyle.gap
            horizontalAlignment: Text.AlignHCenter
            text: row.side === "in" ? "IN" : row.side === "out" ? "OUT" : row.side === "date" ? "/" : "–"
            font.pixelSize: MenuStyle.metrics.fontSize_r
            font.weight: Font.Medium
            color: row.sided ? Theme.mainWhite : row.side === "date" ? Theme.mainBlack : MenuStyle.textColor
        }
        // Every row flips; a date row's button takes no touch, and a side that is neither
        // stays as it is.
        MouseArea {
            anchors.fill: parent
            enabled: row.side !== "date"
            onClicked: row.editor.flip(row.index)
        }
    }
    PhoneText {
        objectName: "Text_msg"
        anchors.left: sideButton.right
        anchors.leftMargin: MenuStyle.gap * 1.5
        anchors.verticalCenter: parent.verticalCenter
        width: row.width / 2.5
        text: row.text
        fontSizeMode: Text.FixedSize
        font.pixelSize: MenuStyle.metrics.fontSize_r
        color: row.side === "date" ? MenuStyle.secondaryColor : MenuStyle.textColor
    }
    Rectangle {
        id: edit
        objectName: "button_edit"
        anchors.right: arrows.left
        anchors.rightMargin: MenuStyle.gap
        anchors.verticalCenter: parent.verticalCenter
        width: row.button.width / 3
        height: row.button.height
        radius: height / 2
        color: editArea.pressed ? MenuStyle.pressedColor : MenuStyle.fieldColor
        Icon {
            objectName: "Text"
            anchors.centerIn: parent
            glyph: "\ue3c9"
            font.pixelSize: Math.min(MenuStyle.metrics.fontSize_r, parent.height * 0.5)
            color: MenuStyle.accentColor
        }
        MouseArea {
            id: editArea
            anchors.fill: parent
            onClicked: row.editor.editMsg(row.index)
        }
    }
    Column {
        id: arrows
        objectName: "upDownPanel"
        anchors.right: parent.right
        anchors.rightMargin: MenuStyle.gap / 2
        anchors.verticalCenter: parent.verticalCenter
        width: mark.width / 2
        height: mark.height
        ArrowButton {
            objectName: "btn_up"
            width: arrows.width
            height: arrows.height / 2
            onClicked: row.editor.MoveUp(row.index)
        }
        ArrowButton {
            objectName: "btn_down"
            up: false
            width: arrows.width
            height: arrows.height / 2
            onClicked: row.editor.MoveDown(row.index)
        }
    }
}
