import QtQuick
import Kestrune

// The ringing alarm: the profile's clock over the home wallpaper, and two buttons that both end
// it. It draws the wallpaper itself, so that nothing a key brings up under it shows through.
Item {
    id: alarm
    objectName: "AlarmCanvas"
    required property MAIN main
    required property BackgroundHandler background

    WallpaperView {
        background: alarm.background
    }
    Rectangle {
        objectName: "DarkCanvas"
        anchors.fill: parent
        visible: alarm.main.darkmodeToggle
        color: Qt.rgba(0, 0, 0, 0.45)
    }
    MouseArea {
        anchors.fill: parent
    }
    Column {
        objectName: "AlarmPanel"
        width: parent.width
        Item {
            objectName: "SpacerTop"
            width: parent.width
            height: Metrics.h(5)
        }
        Icon {
            objectName: "clockImage"
            anchors.horizontalCenter: parent.horizontalCenter
            glyph: "\ue855"
            width: Metrics.w(5)
            height: width
            font.pixelSize: width
            color: Theme.mainWhite80
        }
        ShadowText {
            objectName: "AlarmText"
            width: parent.width
            height: Metrics.h(30) * 1.6
            text: "Alarm"
            font.pixelSize: Metrics.h(30)
            horizontalAlignment: Text.AlignHCenter
            color: Theme.mainWhite80
        }
        ShadowText {
            objectName: "TimeText"
            width: parent.width
            height: Metrics.h(10) * 1.2
            text: alarm.main.timeString
            font.pixelSize: Metrics.h(10)
            font.weight: Font.Light
            horizontalAlignment: Text.AlignHCenter
            color: Theme.mainWhite80
        }
        ShadowText {
            objectName: "DateText"
            visible: alarm.main.dateToggle
            width: parent.width
            height: Metrics.h(50) * 1.6
            text: alarm.main.dateString
            font.pixelSize: Metrics.h(50)
            horizontalAlignment: Text.AlignHCenter
            color: Theme.mainWhite80
        }
    }
    Row {
        objectName: "ButtonPanel"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Metrics.h(7)
        anchors.horizontalCenter: parent.horizontalCenter
        height: Metrics.h(4)
        spacing: Metrics.w(10)
        Repeater {
            model: [["SnoozeButton", "Snooze"], ["StopButton", "Beenden"]]
            delegate: Rectangle {
                id: button
                required property var modelData
                objectName: modelData[0]
                anchors.bottom: parent.bottom
                width: Metrics.w(3)
                height: Metrics.h(15)
                radius: height / 2
                color: tap.pressed ? Qt.rgba(1, 1, 1, 0.4) : Qt.rgba(1, 1, 1, 0.18)
                border.color: Qt.rgba(1, 1, 1, 0.3)
                PhoneText {
                    objectName: button.modelData[0] + "Text"
                    anchors.centerIn: parent
                    text: button.modelData[1]
                    font.pixelSize: Metrics.h(50)
                    font.weight: Font.Medium
                    color: Theme.mainWhite80
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    onClicked: alarm.main.showScreen("Alarm", true)
                }
            }
        }
    }
}
