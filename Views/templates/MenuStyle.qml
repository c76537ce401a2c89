pragma Singleton
import QtQuick
import Kestrune

// The operator menu's sizes and colours, set once by the menu's view: every row, panel and
// popup of the menu reads them here.
QtObject {
    property menuMetrics metrics
    property skin skin
    readonly property size row: metrics.info_rowElementVector
    readonly property size head: metrics.info_headPanelVector
    readonly property real gap: Math.floor(row.height / 8)
    readonly property real radius: Math.floor(row.height / 4)
    readonly property color pageColor: skin.background
    readonly property color cardColor: skin.surface
    readonly property color fieldColor: skin.surfaceHigh
    readonly property color textColor: skin.text
    readonly property color secondaryColor: skin.textSecondary
    readonly property color dividerColor: skin.divider
    readonly property color accentColor: skin.accent
    // Both designs put white on the accent; a property named "on..." is taken for a handler.
    readonly property color accentTextColor: "#ffffff"
    readonly property color pressedColor: skin.pressed
    // The side buttons of the chat editor's rows are the same in both designs; a date row's
    // light button keeps its black "/" readable on a dark page too.
    readonly property color inColor: "#5e7ce2"
    readonly property color outColor: "#2fa86b"
    readonly property color dateColor: "#d9dce2"
}
