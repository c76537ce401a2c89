import QtQuick
import Kestrune

// One chat of the chats list: a touch on the mark makes it the active chat.
Rectangle {
    id: row
    required property ChatListSection section
    required property int index
    required property string name
    required property bool active

    readonly property size button: MenuStyle.metrics.info_buttonVector

    objectName: "chatContact_" + index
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
            glyph: row.active ? "\ue86c" : "\ue836"
            font.pixelSize: parent.height * 0.8
            color: row.active ? MenuStyle.accentColor : MenuStyle.secondaryColor
        }
        MouseArea {
            anchors.fill: parent
            anchors.margins: -MenuStyle.gap
            onClicked: row.section.select(row.index)
        }
    }
    PhoneText {
        objectName: "Text_ContactName"
        fontSizeMode: Text.FixedSize
        anchors.left: mark.right
        anchors.leftMargin: MenuStyle.gap * 1.5
        anchors.verticalCenter: parent.verticalCenter
        width: row.width / 2.5
        text: row.name
        font.pixelSize: MenuStyle.metrics.fontSize_r
        font.weight: row.active ? Font.Medium : Font.Normal
        color: MenuStyle.textColor
    }
    Rectangle {
        id: edit
        objectName: "button_edit"
        anchors.right: remove.left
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
            onClicked: row.section.edit(row.index)
        }
    }
    Rectangle {
        id: remove
        objectName: "button_delete"
        anchors.right: parent.right
        anchors.rightMargin: MenuStyle.gap
        anchors.verticalCenter: parent.verticalCenter
        width: row.button.width * 0.25
        height: row.button.height
        radius: height / 2
        color: removeArea.pressed ? MenuStyle.pressedColor : "transparent"
        Icon {
            objectName: "Image"
            anchors.centerIn: parent
            width: MenuStyle.metrics.info_pictureVector.width * 0.4
            height: MenuStyle.metrics.info_pictureVector.height * 0.4
            glyph: "\ue872"
            font.pixelSize: height * 0.9
            color: Theme.mainRed
        }
        MouseArea {
            id: removeArea
            anchors.fill: parent
            onClicked: row.section.askDelete(row.index)
        }
    }
}
