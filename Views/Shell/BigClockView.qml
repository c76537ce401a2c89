import QtQuick
import Kestrune

// The large time and date, hanging from about a sixth of the screen height below the top.
Item {
    id: block
    objectName: "BigClockCanvas"
    required property BigClock bigClock
    readonly property int clockLayoutStart: Metrics.screenHeight - Metrics.h(2) - Metrics.h(3)
    y: clockLayoutStart
    width: Metrics.screenWidth
    height: Metrics.h(4)
    visible: bigClock.visible
    // Where the clock's text ends on the screen; what lies below may start there.
    readonly property real contentBottom: y + lines.height

    Column {
        id: lines
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        ShadowText {
            objectName: "ClockText"
            visible: block.bigClock.showTime
            width: parent.width
            height: Metrics.h(10) * 1.15
            text: block.bigClock.ClockText
            font.pixelSize: Metrics.h(10)
            font.weight: Font.Light
            horizontalAlignment: Text.AlignHCenter
            color: Theme.mainWhite
        }
        ShadowText {
            objectName: "DateText"
            visible: block.bigClock.showDate
            width: parent.width
            height: Metrics.h(40) * 1.6
            text: block.bigClock.DateText
            font.pixelSize: Metrics.h(40)
            horizontalAlignment: Text.AlignHCenter
            color: Theme.mainWhite
        }
    }
}
