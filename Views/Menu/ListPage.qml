import QtQuick
import Kestrune

// A menu page whose rows are a list: its title, the list, and a bar of buttons at the bottom.
Rectangle {
    id: page
    property string title
    property alias list: list
    default property alias barItems: barRow.data

    anchors.fill: parent
    color: MenuStyle.pageColor

    // Covered screens take no touch.
    MouseArea {
        anchors.fill: parent
    }
    Item {
        objectName: "profile_panel_top"
        anchors.top: parent.top
        anchors.bottom: bar.top
        width: parent.width
        PhoneText {
            id: titleText
            objectName: "profile_lable"
            width: parent.width
            height: MenuStyle.metrics.titleHeight
            leftPadding: (parent.width - MenuStyle.row.width) / 2 + MenuStyle.gap
            rightPadding: leftPadding
            verticalAlignment: Text.AlignBottom
            bottomPadding: MenuStyle.gap * 2
            text: page.title
            font.pixelSize: MenuStyle.metrics.fontSize_h
            font.weight: Font.Medium
            color: MenuStyle.textColor
        }
        ListView {
            id: list
            objectName: "profilePanel_scrollview"
            anchors.top: titleText.bottom
            anchors.bottom: parent.bottom
            width: parent.width
            clip: true
            spacing: MenuStyle.gap
            bottomMargin: MenuStyle.gap * 3
            boundsBehavior: Flickable.StopAtBounds
            reuseItems: true
        }
    }
    Rectangle {
        id: bar
        objectName: "profile_panel_bottom"
        anchors.bottom: parent.bottom
        width: parent.width
        height: barRow.height + MenuStyle.gap * 4
        color: MenuStyle.pageColor
        Rectangle {
            width: parent.width
            height: Math.max(1, Math.floor(MenuStyle.row.height / 90))
            color: MenuStyle.dividerColor
        }
        Row {
            id: barRow
            objectName: "profile_panel_bottom_buttons"
            anchors.centerIn: parent
            spacing: MenuStyle.gap * 2
        }
    }
}
