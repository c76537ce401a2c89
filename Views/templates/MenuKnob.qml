import QtQuick
import Kestrune

// The menu's on/off switch: a rounded box, filled with the accent colour and checked while on,
// outlined while off, greyed while it cannot be operated.
Rectangle {
    id: knob
    property bool checked: false
    signal toggled(bool checked)

    width: MenuStyle.metrics.info_toggleVector.width
    height: MenuStyle.metrics.info_toggleVector.height
    radius: width / 4
    color: checked ? MenuStyle.accentColor : "transparent"
    border.width: checked ? 0 : Math.max(2, Math.round(width / 16))
    border.color: MenuStyle.secondaryColor
    opacity: enabled ? 1 : 0.4
    Behavior on color {
        ColorAnimation {
            duration: 120
        }
    }

    Icon {
        anchors.centerIn: parent
        glyph: "\ue5ca"
        font.pixelSize: parent.height * 0.8
        color: MenuStyle.accentTextColor
        scale: knob.checked ? 1 : 0.4
        opacity: knob.checked ? 1 : 0
        Behavior on scale {
            NumberAnimation {
                duration: 120
            }
        }
        Behavior on opacity {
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
