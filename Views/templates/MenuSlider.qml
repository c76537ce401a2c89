import QtQuick
import Kestrune

// A label over a slider, two rows high. Only a drag on the handle moves it, so that a scroll
// across the section changes nothing.
MenuRow {
    id: row
    property string label
    property real from: 0
    property real to: 1
    property real value: 0
    signal moved(real value)

    height: MenuStyle.row.height * 1.5

    PhoneText {
        objectName: "Text"
        x: MenuStyle.gap * 2
        y: MenuStyle.gap
        width: parent.width - 2 * x
        height: MenuStyle.row.height * 0.6
        verticalAlignment: Text.AlignVCenter
        text: row.label
        font.pixelSize: MenuStyle.metrics.fontSize_r
        color: MenuStyle.textColor
    }
    PhoneSlider {
        objectName: "Slider"
        x: MenuStyle.gap * 2
        width: parent.width - 2 * x
        height: MenuStyle.metrics.info_toggleVector.height
        anchors.bottom: parent.bottom
        anchors.bottomMargin: MenuStyle.gap * 1.5
        from: row.from
        to: row.to
        value: row.value
        trackColor: MenuStyle.dividerColor
        fillColor: MenuStyle.accentColor
        handleColor: "#ffffff"
        onMoved: value => row.moved(value)
    }
}
