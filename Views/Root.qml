import QtQuick
import Kestrune

// The phone's screen. Its children are every screen and overlay in drawing order, back to
// front: a later one covers the earlier ones.
Item {
    id: root
    required property Clock clock
    required property MAIN main
    required property SkinHandler skins
    required property Tooltip tooltip
    required property bool debugConsole
    required property DebugLog debugLog

    width: parent ? parent.width : 1080
    height: parent ? parent.height : 2400

    Binding {
        target: Metrics
        property: "screenWidth"
        value: root.width
    }
    Binding {
        target: Metrics
        property: "screenHeight"
        value: root.height
    }

    Rectangle {
        objectName: "Background"
        anchors.fill: parent
        color: Theme.mainBlack
    }

    MessageBoxView {
        tooltip: root.tooltip
    }

    DebugConsole {
        debugLog: root.debugLog
        visible: root.debugConsole
    }
}
