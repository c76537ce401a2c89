import QtQuick
import Kestrune

// A label over a slider, each in a row of its own. Only a drag on the handle moves it, so that a
// scroll across the section changes nothing.
MenuRow {
    id: row
    property string label
    property real from: 0
    property real to: 1
    property real value: 0
    signal moved(real value)

    height: MenuStyle.row.height * 2

    PhoneText {
        objectName: "Text"
        x: MenuStyle.gap * 2
        width: parent.width - 2 * x
        height: MenuStyle.row.height
        verticalAlignment: Text.AlignBottom
        bottomPadding: MenuStyle.gap
        text: row.label
        font.pixelSize: MenuStyle.metrics.fontSize_r
        color: MenuStyle.textColor
    }
    PhoneSlider {
        objectName: "Slider"
        x: MenuStyle.gap * 2
        width: parent.width - 2 * x
        // The handle is as big as a switch, in the middle of the second row.
        height: MenuStyle.metrics.info_toggleVector.height
        y: MenuStyle.row.height + (MenuStyle.row.height - height) / 2
        from: row.from
        to: row.to
        value: row.value
        trackColor: MenuStyle.dividerColor
        fillColor: MenuStyle.accentColor
        // A white handle would all but vanish on the light design's white card.
        handleColor: MenuStyle.accentColor
        onMoved: value => row.moved(value)
    }
}
