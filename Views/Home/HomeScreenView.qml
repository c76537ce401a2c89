import QtQuick
import Kestrune

// The app grid: four centred columns, the four fixed apps in the bottom row and the switched-on
// apps in rows above it.
Item {
    id: grid
    objectName: "AppButtonCanvas"
    required property HomeScreen homeScreen
    required property bool shown

    readonly property int a: Metrics.w(6)
    readonly property int columnWidth: Metrics.w(4)
    readonly property int rowPitch: a + Metrics.h(30) + Metrics.h(60)
    // The bottom row sits just above the navigation bar.
    readonly property int bottomRowY: Metrics.screenHeight - Metrics.h(30) - Metrics.h(60) - rowPitch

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
            overlay: name === "ABPhone" ? grid.homeScreen.overlayCall
                                        : name === "ABChat" ? grid.homeScreen.overlayMessage : ""
            onClicked: grid.homeScreen.tap(name)
        }
    }
}
