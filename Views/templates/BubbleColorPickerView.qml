import QtQuick
import Kestrune

// The two bubble colours: a preview of an incoming and an outgoing bubble, a stepper under each
// with the palette index, and a button that adds a colour of one's own.
Column {
    id: widget
    required property BubbleColorPicker picker
    signal addColor

    width: parent ? parent.width : MenuStyle.row.width

    MenuRow {
        objectName: "bubblePreviewPanel"
        divider: false
        Row {
            anchors.centerIn: parent
            spacing: MenuStyle.gap * 2
            Repeater {
                model: [
                    { name: "bubble_in", text: "Hallo!", out: false },
                    { name: "bubble_out", text: "Hi, wie geht's?", out: true }
                ]
                // The preview is as high as its row; the bubble sits in it with room around.
                Item {
                    id: preview
                    required property var modelData
                    objectName: modelData.name
                    width: (widget.width - MenuStyle.gap * 6) / 2
                    height: MenuStyle.row.height
                    readonly property color color: bubble.color
                    Rectangle {
                        id: bubble
                        anchors.centerIn: parent
                        width: parent.width
                        height: parent.height * 0.62
                        radius: height / 2.4
                        color: preview.modelData.out ? widget.picker.outColor : widget.picker.inColor
                        PhoneText {
                            anchors.centerIn: parent
                            width: parent.width - parent.height / 2
                            horizontalAlignment: Text.AlignHCenter
                            text: preview.modelData.text
                            font.pixelSize: MenuStyle.metrics.fontSize_r * 0.8
                            color: bubble.color.hslLightness > 0.6 ? "#17191c" : "#ffffff"
                        }
                    }
                }
            }
        }
    }
    MenuRow {
        objectName: "colorPickerPanel"
        divider: false
        Row {
            anchors.centerIn: parent
            spacing: MenuStyle.gap * 2
            Repeater {
                model: ["btn_inPanel", "btn_outPanel"]
                Rectangle {
                    id: stepper
                    required property int index
                    required property string modelData
                    objectName: modelData
                    width: (widget.width - MenuStyle.gap * 6) / 2
                    height: MenuStyle.metrics.info_buttonVector.height * 0.9
                    radius: height / 2
                    color: MenuStyle.fieldColor
                    MenuPill {
                        objectName: "btn_back"
                        anchors.left: parent.left
                        width: parent.height
                        height: parent.height
                        text: "\u2039"
                        onClicked: stepper.index === 0 ? widget.picker.In_back() : widget.picker.Out_back()
                    }
                    PhoneText {
                        objectName: "colorLable"
                        anchors.centerIn: parent
                        text: stepper.index === 0 ? widget.picker.inIndex : widget.picker.outIndex
                        font.pixelSize: MenuStyle.metrics.fontSize_r
                        font.weight: Font.Medium
                        color: MenuStyle.textColor
                    }
                    MenuPill {
                        objectName: "btn_forward"
                        anchors.right: parent.right
                        width: parent.height
                        height: parent.height
                        text: "\u203a"
                        onClicked: stepper.index === 0 ? widget.picker.In_forward() : widget.picker.Out_forward()
                    }
                }
            }
        }
    }
    MenuButton {
        objectName: "menu_button_customColor"
        caption: "Farbe hinzufügen..."
        onClicked: widget.addColor()
    }
}
