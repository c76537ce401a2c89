import QtQuick
import Kestrune

// The notification cards under the big clock, on the home screen and on the lock screen's
// slide stage; a later card stands below an earlier one.
Column {
    id: area
    objectName: "NotificationPanelParent"
    required property Notification notification
    required property SkinHandler skins
    required property bool shown
    // On the lock screen the cards are only shown; a phone opens nothing before it is unlocked.
    required property bool tappable
    // Where the big clock ends.
    required property real clockBottom
    // Where what lies below may start.
    readonly property real contentBottom: visible && cards.count > 0 ? y + height : clockBottom

    x: Metrics.w(27)
    y: clockBottom + Metrics.h(60)
    width: Metrics.screenWidth - 2 * x
    spacing: Metrics.h(100)
    visible: shown

    Repeater {
        id: cards
        model: area.notification.cards
        delegate: NotificationCard {
            width: area.width
            colors: area.skins.active_NotificationSkin
            tappable: area.tappable
            onTapped: row => area.notification.open(row)
        }
    }
}
