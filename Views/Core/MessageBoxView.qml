import QtQuick
import Kestrune

// The message boxes, stacked near the top of the screen; they take no touch.
Column {
    id: boxes
    required property Tooltip tooltip
    x: Metrics.w(20)
    y: Metrics.h(15)
    width: Metrics.screenWidth - Metrics.w(10)
    spacing: Metrics.h(120)

    Repeater {
        model: boxes.tooltip
        delegate: Rectangle {
            id: box
            required property string tip
            required property bool question
            required property int lifetime
            objectName: "Tooltip"
            width: parent ? parent.width : 0
            height: Math.max(icon.height, label.implicitHeight) + Metrics.h(50)
            radius: Metrics.h(60)
            color: Theme.messageBoxColor
            border.color: Theme.messageBoxBorder
            transformOrigin: Item.Top

            // In with a small rise, out with a fade that ends as the box leaves.
            SequentialAnimation {
                running: true
                NumberAnimation {
                    target: box
                    property: "scale"
                    from: 0.94
                    to: 1
                    duration: 160
                    easing.type: Easing.OutCubic
                }
                PauseAnimation {
                    duration: box.lifetime - 160 - 260
                }
                NumberAnimation {
                    target: box
                    property: "opacity"
                    to: 0
                    duration: 260
                    easing.type: Easing.InQuad
                }
            }

            Icon {
                id: icon
                objectName: "Image"
                glyph: box.question ? Theme.iconQuestion : Theme.iconExclamation
                width: Metrics.w(20)
                height: Metrics.w(20)
                font.pixelSize: Metrics.w(20)
                color: box.question ? Theme.questionColor : Theme.exclamationColor
                anchors.left: parent.left
                anchors.leftMargin: Metrics.w(27)
                anchors.verticalCenter: parent.verticalCenter
            }
            PhoneText {
                id: label
                objectName: "TextTMP"
                text: box.tip
                anchors.left: icon.right
                anchors.leftMargin: Metrics.w(36)
                anchors.right: parent.right
                anchors.rightMargin: Metrics.w(27)
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: Metrics.h(50)
                wrapMode: Text.Wrap
                maximumLineCount: 4
                fontSizeMode: Text.FixedSize
            }
        }
    }
}
