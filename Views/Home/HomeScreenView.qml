import QtQuick
import Kestrune

// The app grid: four centred columns, the four fixed apps in the bottom row and the switched-on
// apps in rows above it.
Item {
    id: grid
    objectName: "AppButtonCanvas"
    required property HomeScreen homeScreen
    required property bool shown
    // The grid stays below the big clock.
    required property real topLimit

    readonly property int navigationTop: Metrics.screenHeight - Metrics.h(30) - Metrics.h(60)
    readonly property int fullPitch: Metrics.w(6) + Metrics.h(25)
    // A sixth of the width per button, smaller where the rows would not fit under the clock;
    // the labels shrink with the buttons, so that a label never crowds the row below.
    readonly property int rowPitch: Math.min(fullPitch,
                                             Math.floor((navigationTop - topLimit - Metrics.h(40)) / homeScreen.rows))
    readonly property real shrink: rowPitch / fullPitch
    readonly property int a: Math.floor(Metrics.w(6) * shrink)
    readonly property int columnWidth: Metrics.w(4)
    // The bottom row sits just above the navigation bar.
    readonly property int bottomRowY: navigationTop - rowPitch

    anchors.fill: parent
    visible: shown

    Repeater {
        model: grid.homeScreen
        delegate: AppIcon {
            required property int row
            required property int column
            x: column * grid.columnWidth + (grid.columnWidth - grid.a) / 2
            y: grid.bottomRowY - row * grid.rowPitch
            side: grid.a
            labelScale: grid.shrink
            overlay: name === "ABPhone" ? grid.homeScreen.overlayCall
                                        : name === "ABChat" ? grid.homeScreen.overlayMessage : ""
            onClicked: grid.homeScreen.tap(name)
        }
    }
}
