import QtQuick
import Kestrune

// The menu's on/off switch: a rounded track with a round thumb, the accent colour while on,
// greyed while it cannot be operated.
Rectangle {
    id: knob
    property bool checked: false
    signal toggled(bool checked)

    width: MenuStyle.metrics.info_toggleVector.width * 1.8
    height: MenuStyle.metrics.info_toggleVector.height
    radius: height / 2
    color: checked ? MenuStyle.accentColor : MenuStyle.dividerColor
    opacity: enabled ? 1 : 0.4
    Behavior on color {
        ColorAnimation {
            duration: 120
        }
    }

    Rectangle {
        width: parent.height - 6
        height: width
        radius: width / 2
        y: 3
        x: knob.checked ? parent.width - width - 3 : 3
        color: "#ffffff"
        border.color: Qt.rgba(0, 0, 0, 0.12)
        Behavior on x {
            NumberAnimation {
                duration: 120
            }
        }
    }
    MouseArea {
        // A finger's width around the switch counts.
        anchors.fill: parent
        anchors.margins: -knob.height / 2
        enabled: knob.enabled
        onClicked: knob.toggled(!knob.checked)
    }
}
