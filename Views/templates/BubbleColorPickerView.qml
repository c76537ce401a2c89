import QtQuick
import Kestrune

// The two bubble colours: a preview of an incoming and an outgoing bubble, a stepper under each
// with the palette index, and a button that adds a colour of one's own.
Column {
    id: widget
    required property BubbleColorPicker picker
    signal addColor

    width: parent ? parent.width : MenuStyle.row.width

    // An arrow of a stepper: a quarter of the stepper less its spacing, nearly its height.
    component StepperArrow: Rectangle {
        id: arrow
        required property size panel
        required property real panelSpacing
        required property string glyph
        signal clicked

        width: panel.width * 0.25 - panelSpacing
        height: panel.height * 0.9
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        radius: MenuStyle.radius * 0.8
        color: area.pressed ? MenuStyle.pressedColor
                            : Qt.rgba(MenuStyle.accentColor.r, MenuStyle.accentColor.g, MenuStyle.accentColor.b, 0.14)
        Icon {
            anchors.centerIn: parent
            glyph: arrow.glyph
            font.pixelSize: Math.min(parent.width, parent.height) * 0.8
            color: MenuStyle.accentColor
        }
        MouseArea {
            id: area
            anchors.fill: parent
            onClicked: arrow.clicked()
        }
    }

    // Both rows are laid out alike: each of their two parts takes half the row less the
    // spacing and the paddings.
    readonly property real partSpacing: MenuStyle.gap * 2
    readonly property real partPadding: MenuStyle.gap / 2
    readonly property real half: width * 0.5 - (partSpacing + 2 * partPadding)

    MenuRow {
        objectName: "bubblePreviewPanel"
        divider: false
        Row {
            anchors.centerIn: parent
            spacing: widget.partSpacing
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
                    width: widget.half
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
        id: steppers
        objectName: "colorPickerPanel"
        divider: false
        Row {
            anchors.centerIn: parent
            spacing: widget.partSpacing
            Repeater {
                model: ["btn_inPanel", "btn_outPanel"]
                Rectangle {
                    id: stepper
                    required property int index
                    required property string modelData
                    // Between an arrow and the number.
                    readonly property real spacing: MenuStyle.gap
                    objectName: modelData
                    width: widget.half
                    height: steppers.height
                    radius: MenuStyle.radius
                    color: MenuStyle.fieldColor
                    Row {
                        anchors.centerIn: parent
                        spacing: stepper.spacing
                        StepperArrow {
                            objectName: "btn_back"
                            panel: Qt.size(stepper.width, stepper.height)
                            panelSpacing: stepper.spacing
                            glyph: "\ue5cb"
                            onClicked: stepper.index === 0 ? widget.picker.In_back() : widget.picker.Out_back()
                        }
                        PhoneText {
                            objectName: "colorLable"
                            // The arrows stand as far from the ends as from the top and bottom.
                            width: stepper.width - 2 * (stepper.width * 0.25 - stepper.spacing) - 2 * stepper.spacing
                                   - stepper.height * 0.1
                            height: stepper.height
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            text: stepper.index === 0 ? widget.picker.inIndex : widget.picker.outIndex
                            font.pixelSize: MenuStyle.metrics.fontSize_r
                            font.weight: Font.Medium
                            color: MenuStyle.textColor
                        }
                        StepperArrow {
                            objectName: "btn_forward"
                            panel: Qt.size(stepper.width, stepper.height)
                            panelSpacing: stepper.spacing
                            glyph: "\ue5cc"
                            onClicked: stepper.index === 0 ? widget.picker.In_forward() : widget.picker.Out_forward()
                        }
                    }
                }
            }
        }
    }
    MenuButton {
        objectName: "menu_button_customColor"
        // The steppers above fill their row: a line here would run along their foot.
        divider: false
        caption: "Farbe hinzufügen..."
        onClicked: widget.addColor()
    }
}
