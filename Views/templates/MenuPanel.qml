import QtQuick
import Kestrune

// A card of a menu section: a title over a column of rows.
Item {
    id: panel
    property string title
    property alias headItem: head
    default property alias rows: body.data
    readonly property alias body: body

    width: parent ? parent.width : MenuStyle.row.width
    height: head.height + (body.visible ? body.height + MenuStyle.gap : 0)

    Item {
        id: head
        objectName: "headPanel"
        width: parent.width
        height: MenuStyle.head.height
        PhoneText {
            objectName: "head_lable"
            anchors.left: parent.left
            anchors.leftMargin: MenuStyle.gap * 2
            anchors.right: parent.right
            anchors.rightMargin: MenuStyle.metrics.info_toggleVector.width * 2.4
            anchors.verticalCenter: parent.verticalCenter
            text: panel.title
            font.pixelSize: MenuStyle.metrics.fontSize_r
            font.weight: Font.Medium
            color: MenuStyle.accentColor
        }
    }
    Rectangle {
        anchors.fill: body
        visible: body.visible
        radius: MenuStyle.radius
        color: MenuStyle.cardColor
    }
    Column {
        id: body
        objectName: "infoPanel"
        y: head.height
        width: parent.width
    }
}
