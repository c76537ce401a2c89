import QtQuick
import Kestrune

// The clock's hour and minute: two wheels side by side, each showing three slots, the middle
// one the chosen value.
MenuRow {
    id: picker
    property int hour: 0
    property int minute: 0
    signal moved(int hour, int minute)

    // Puts both wheels on the given time.
    function setTime(h, m) {
        hours.show(h)
        minutes.show(m)
    }

    height: MenuStyle.row.height * 2

    Rectangle {
        anchors.centerIn: parent
        width: MenuStyle.row.width * 0.6
        height: hours.slot
        radius: height / 2
        color: MenuStyle.fieldColor
    }
    Row {
        anchors.centerIn: parent
        TimeWheelColumn {
            id: hours
            objectName: "ScrollView_hours"
            slots: 24
            width: MenuStyle.metrics.info_timeScrollviewVector.width
            height: MenuStyle.metrics.info_timeScrollviewVector.height
            onMoved: picker.moved(hours.current, minutes.current)
        }
        PhoneText {
            objectName: "Text"
            width: MenuStyle.row.width * 0.06
            height: hours.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: ":"
            font.pixelSize: MenuStyle.metrics.fontSize_p
            color: MenuStyle.textColor
        }
        TimeWheelColumn {
            id: minutes
            objectName: "ScrollView_minutes"
            slots: 60
            width: MenuStyle.metrics.info_timeScrollviewVector.width
            height: hours.height
            onMoved: picker.moved(hours.current, minutes.current)
        }
    }
    Component.onCompleted: setTime(hour, minute)
}
