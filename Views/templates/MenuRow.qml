import QtQuick
import Kestrune

// One row of a card: the row's height, a fine line above every row but the first.
Item {
    width: parent ? parent.width : MenuStyle.row.width
    height: MenuStyle.row.height
    property bool divider: Positioner.index > 0

    Rectangle {
        visible: parent.divider
        x: MenuStyle.gap * 2
        width: parent.width - 2 * x
        height: Math.max(1, Math.floor(MenuStyle.row.height / 90))
        color: MenuStyle.dividerColor
    }
}
