import QtQuick
import Kestrune

// The navigation bar along the bottom edge: back, home and recent apps; only home acts.
Item {
    id: bar
    required property Navigation navigation
    required property SkinHandler skins
    required property bool overWallpaper
    readonly property int layoutHeight: Metrics.h(30)
    readonly property int beginLayout: Metrics.screenHeight - Metrics.navigationBarHeight
    readonly property color ink: skins.active_navigationSkin.text

    y: beginLayout
    width: Metrics.screenWidth
    height: Metrics.screenHeight - beginLayout
    visible: navigation.showNavigationBar

    Rectangle {
        anchors.fill: parent
        color: bar.skins.active_navigationSkin.background
        opacity: bar.overWallpaper ? 0 : 1
    }
    Row {
        objectName: "NavigationBar"
        height: bar.layoutHeight
        Repeater {
            model: ["\ue86b", "\ue836", "\ue3c6"]
            delegate: Item {
                id: button
                required property string modelData
                required property int index
                objectName: ["NavBack", "NavHome", "NavRecents"][index]
                width: Metrics.w(3)
                height: bar.layoutHeight
                Rectangle {
                    anchors.centerIn: parent
                    width: parent.height * 1.1
                    height: width
                    radius: width / 2
                    color: bar.ink
                    opacity: tap.pressed ? 0.16 : 0
                }
                Icon {
                    anchors.centerIn: parent
                    glyph: button.modelData
                    width: parent.height * 0.62
                    height: width
                    font.pixelSize: width
                    rotation: button.index === 0 ? -90 : 0
                    color: bar.ink
                    opacity: 0.9
                }
                MouseArea {
                    id: tap
                    anchors.fill: parent
                    onClicked: if (button.index === 1)
                        bar.navigation.homeButton()
                }
            }
        }
    }
}
