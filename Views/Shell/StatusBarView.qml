import QtQuick
import Kestrune

// The status bar: the prepared clock, status text and unread indicators on the left, signal,
// WLAN and battery on the right, kept clear of the front camera by the two spacers.
Item {
    id: bar
    required property STBar statusBar
    readonly property int barHeight: Metrics.h(25)
    readonly property real iconSize: barHeight - barHeight / 2.5
    width: Metrics.screenWidth
    height: barHeight
    visible: statusBar.visible

    Row {
        id: left
        objectName: "STLeft"
        x: bar.statusBar.leftSpacer
        height: bar.height
        spacing: Metrics.w(60)
        // What the indicators shown after the status text take, their spacing included.
        readonly property real trailing: (mail.visible ? spacing + mail.width : 0) +
                                         (message.visible ? spacing + message.width : 0) +
                                         (call.visible ? spacing + call.width : 0)
        PhoneText {
            id: clock
            objectName: "ClockLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.ceil(Math.max(implicitWidth, clockPlace.advanceWidth))
            text: bar.statusBar.clockText
            font.pixelSize: Metrics.h(50)
            font.weight: Font.Medium
            color: bar.statusBar.fontColor
            fontSizeMode: Text.FixedSize
            TextMetrics {
                id: clockPlace
                font: clock.font
                text: bar.statusBar.clockPlace
            }
        }
        PhoneText {
            objectName: "ExtraLabel"
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.statusBar.extraVisible
            text: bar.statusBar.extraText
            // Its own width, as far as the indicators after it and a gap before the right
            // half's icons leave room; only a text longer than that elides, at its size.
            width: Math.max(0, Math.min(implicitWidth, right.x - Metrics.w(30) - left.x - x - left.trailing))
            font.pixelSize: Metrics.h(60)
            color: bar.statusBar.fontColor
            fontSizeMode: Text.FixedSize
        }
        StatusIndicator {
            id: mail
            objectName: "MailIcon"
            visible: bar.statusBar.mailVisible
            glyph: "\ue158"
            count: ""
            size: bar.iconSize
            color: bar.statusBar.iconColor
        }
        StatusIndicator {
            id: message
            objectName: "MessageIcon"
            visible: bar.statusBar.messageVisible
            glyph: "\ue0ca"
            count: bar.statusBar.messageCount
            size: bar.iconSize
            color: bar.statusBar.iconColor
        }
        StatusIndicator {
            id: call
            objectName: "CallIcon"
            visible: bar.statusBar.callVisible
            glyph: "\ue61f"
            count: bar.statusBar.callCount
            size: bar.iconSize
            color: bar.statusBar.iconColor
        }
    }

    Row {
        id: right
        objectName: "STRight"
        anchors.right: parent.right
        anchors.rightMargin: bar.statusBar.rightSpacer
        height: bar.height
        spacing: Metrics.w(80)
        LevelIcon {
            objectName: "SignalIcon"
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.statusBar.signalVisible
            glyph: "\ue1c8"
            level: bar.statusBar.signalLevel
            fillFromLeft: true
            size: bar.iconSize
            color: bar.statusBar.iconColor
        }
        LevelIcon {
            objectName: "WlanIcon"
            anchors.verticalCenter: parent.verticalCenter
            visible: bar.statusBar.wlanVisible
            glyph: "\ue1d8"
            level: bar.statusBar.wlanLevel
            fillFromLeft: false
            size: bar.iconSize
            color: bar.statusBar.iconColor
        }
        PhoneText {
            objectName: "BatteryLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: bar.statusBar.batteryText
            font.pixelSize: Metrics.h(60)
            font.weight: Font.Medium
            color: bar.statusBar.fontColor
            fontSizeMode: Text.FixedSize
        }
        BatteryIcon {
            objectName: "BatteryIcon"
            anchors.verticalCenter: parent.verticalCenter
            size: bar.iconSize
            fill: bar.statusBar.batteryStatusFill
            fillColor: bar.statusBar.batteryFillColor
            frameColor: bar.statusBar.iconColor
        }
    }
}
