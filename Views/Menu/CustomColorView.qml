import QtQuick
import Kestrune

// Adds a colour of the operator's own: a swatch and a slider for each of red, green and blue.
PopupFrame {
    id: popup
    required property CustomColorPopup popupLogic

    yesCaption: "HINZUFÜGEN"
    frameHeight: Metrics.screenHeight - Metrics.h(10)
    bodyHeight: Math.min(layout.height, bodyRoom)

    Column {
        id: layout
        objectName: "LayoutPanel"
        width: parent.width
        MenuRow {
            objectName: "menu_picture_color"
            divider: false
            height: MenuStyle.metrics.info_pictureVector.height + MenuStyle.gap * 2
            Rectangle {
                anchors.centerIn: parent
                width: MenuStyle.metrics.info_pictureVector.width * 2
                height: MenuStyle.metrics.info_pictureVector.height
                radius: height / 2
                color: popup.popupLogic.newColor
                border.color: MenuStyle.dividerColor
                border.width: 2
            }
        }
        Repeater {
            model: [
                { name: "menu_slider_r", prefix: "R: " },
                { name: "menu_slider_g", prefix: "G: " },
                { name: "menu_slider_b", prefix: "B: " }
            ]
            MenuSlider {
                required property int index
                required property var modelData
                objectName: modelData.name
                divider: false
                readonly property int channel: [popup.popupLogic.red, popup.popupLogic.green, popup.popupLogic.blue][index]
                label: modelData.prefix + channel
                from: 0
                to: 255
                value: channel
                onMoved: value => popup.popupLogic.UpdateSlider(index, value)
            }
        }
    }
}
