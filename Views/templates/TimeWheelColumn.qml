import QtQuick
import Kestrune

// One wheel of the time picker: three slots in view, the middle one chosen. The slots stand in a
// column, each exactly a slot high, so that a value lies where the wheel rests for it at every
// screen size; a list view would place them by a whole-pixel estimate of their height.
Flickable {
    id: wheel
    required property int slots
    signal moved(int value)

    readonly property real slot: MenuStyle.metrics.info_timeSlotVector.height
    // The content offset at which the top slot of the view shows the value before the middle.
    readonly property real offset: contentY + topMargin
    // The value the wheel shows in its middle, wherever it is.
    readonly property int current: TimeWheel.slotAt(offset, slot, slots)
    readonly property bool resting: !moving && !dragging && !flicking

    function show(v) {
        if (v < 0 || v >= slots)
            return
        glide.stop()
        contentY = v * slot - topMargin
    }
    // However it was let go, a wheel at rest glides onto the slot it shows; that is the value.
    function settle() {
        if (!resting || glide.running)
            return
        moved(current)
        if (offset !== current * slot)
            glide.start(offset, current * slot)
    }

    clip: true
    contentWidth: width
    contentHeight: slots * slot
    topMargin: slot
    bottomMargin: slot
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    flickDeceleration: 4000
    Column {
        Repeater {
            model: wheel.slots
            PhoneText {
                required property int index
                width: wheel.width
                height: wheel.slot
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: TimeWheel.label(index)
                fontSizeMode: Text.Fit
                font.pixelSize: MenuStyle.metrics.fontSize_r
                font.weight: index === wheel.current ? Font.Medium : Font.Normal
                color: index === wheel.current ? MenuStyle.textColor : MenuStyle.secondaryColor
            }
        }
    }
    // Only the operator's moves write the time; showing a time writes nothing.
    onCurrentChanged: if (current >= 0 && !resting)
        moved(current)
    onMovementStarted: glide.stop()
    onRestingChanged: settle()
    onMovementEnded: settle()
    SnapGlide {
        id: glide
        onMoved: offset => wheel.contentY = offset - wheel.topMargin
    }
}
