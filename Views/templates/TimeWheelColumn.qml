import QtQuick
import Kestrune

// One wheel of the time picker: three slots in view, the middle one chosen.
ListView {
    id: wheel
    required property int slots
    property int value: -1
    signal moved(int value)

    readonly property real slot: MenuStyle.metrics.info_timeSlotVector.height
    // The value the wheel shows in its middle, wherever it is.
    readonly property int current: TimeWheel.slotAt(contentY - originY + topMargin, slot, slots)

    function show(v) {
        if (v < 0 || v >= slots)
            return
        glide.stop()
        contentY = originY - topMargin + v * slot
    }

    clip: true
    model: slots
    topMargin: slot
    bottomMargin: slot
    boundsBehavior: Flickable.StopAtBounds
    flickDeceleration: 4000
    delegate: PhoneText {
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
    // Only the operator's moves write the time; showing a time writes nothing.
    onCurrentChanged: if (current >= 0 && (moving || glide.running))
        moved(current)
    onMovementStarted: glide.stop()
    onMovementEnded: glide.start(contentY - originY + topMargin, current * slot)
    SnapGlide {
        id: glide
        onMoved: offset => wheel.contentY = wheel.originY - wheel.topMargin + offset
    }
}
