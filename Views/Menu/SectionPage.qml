import QtQuick
import Kestrune

// A section of the menu: its title, its rows in a scrolling column, and a bar with the back
// button. A focused text field is kept in view above the device's keyboard.
Rectangle {
    id: page
    property string title
    property string backCaption: "ZURÜCK"
    property alias backButton: backButton
    property alias bar: bar
    property alias flick: flick
    default property alias rows: column.data
    signal back

    function toTop() {
        flick.contentY = 0
    }
    // Scrolls so that the item lies between the title and the keyboard, or the bar.
    function keepInView(item) {
        if (!item || !page.visible)
            return
        let inside = item
        while (inside && inside !== column)
            inside = inside.parent
        if (!inside)
            return
        const top = item.mapToItem(column, 0, 0).y
        const visibleHeight = flick.height - Math.max(0, keyboardHeight - (page.height - flick.y - flick.height))
        if (top + item.height > flick.contentY + visibleHeight)
            flick.contentY = Math.min(top + item.height - visibleHeight + MenuStyle.gap * 2,
                                      Math.max(0, flick.contentHeight - flick.height + flick.bottomMargin))
        else if (top < flick.contentY)
            flick.contentY = Math.max(0, top - MenuStyle.gap * 2)
    }
    readonly property var inputMethod: Qt.inputMethod
    readonly property real keyboardHeight: inputMethod.keyboardRectangle.height

    anchors.fill: parent
    color: MenuStyle.pageColor

    // Covered screens take no touch.
    MouseArea {
        anchors.fill: parent
    }
    PhoneText {
        id: titleText
        objectName: "menu_lable"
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
    Flickable {
        id: flick
        objectName: "scrollview"
        anchors.top: titleText.bottom
        anchors.bottom: bar.top
        width: parent.width
        clip: true
        contentWidth: width
        contentHeight: column.height + MenuStyle.gap * 3
        bottomMargin: Math.max(0, page.keyboardHeight - bar.height)
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: column
            objectName: "Content"
            x: (parent.width - width) / 2
            width: MenuStyle.row.width
            spacing: MenuStyle.gap * 1.5
        }
    }
    Rectangle {
        id: bar
        objectName: "panel_bottom"
        anchors.bottom: parent.bottom
        width: parent.width
        height: MenuStyle.metrics.btnVector.height + MenuStyle.gap * 4
        color: MenuStyle.pageColor
        Rectangle {
            width: parent.width
            height: Math.max(1, Math.floor(MenuStyle.row.height / 90))
            color: MenuStyle.dividerColor
        }
        MenuMainButton {
            id: backButton
            objectName: "btn_back"
            anchors.centerIn: parent
            text: page.backCaption
            onClicked: page.back()
        }
    }
    Connections {
        target: page.Window.window
        function onActiveFocusItemChanged() {
            const item = page.Window.activeFocusItem
            if (item && item instanceof TextInput && page.visible)
                page.keepInView(item)
        }
    }
    onKeyboardHeightChanged: if (page.Window.activeFocusItem)
        page.keepInView(page.Window.activeFocusItem)
}
