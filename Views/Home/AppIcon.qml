import QtQuick
import Kestrune

// One app button: a rounded square in the app's colours with its glyph, its label below and
// its unread badge at the top right.
Item {
    id: app
    required property string name
    required property string label
    required property color topColor
    required property color bottomColor
    required property string glyph
    required property string badge
    required property int side
    // Below 1 where the grid is squeezed under the clock.
    property real labelScale: 1
    // The home screen's own badge over the grid's, when it shows one.
    property string overlay: ""
    signal clicked

    objectName: name
    width: side
    height: side + Metrics.h(30) * labelScale

    Rectangle {
        id: tile
        width: app.side
        height: app.side
        radius: app.side * 0.3
        gradient: Gradient {
            GradientStop {
                position: 0
                color: app.topColor
            }
            GradientStop {
                position: 1
                color: app.bottomColor
            }
        }
        Icon {
            anchors.centerIn: parent
            width: app.side * 0.56
            height: width
            glyph: app.glyph
            font.pixelSize: width
            color: Theme.mainWhite
        }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.mainBlack
            opacity: tap.pressed ? 0.25 : 0
        }
        scale: tap.pressed ? 0.94 : 1
        Behavior on scale {
            NumberAnimation {
                duration: 90
            }
        }
    }
    CountBadge {
        objectName: "InboxImage"
        width: app.side / 2
        x: app.side - width * 0.75
        y: -width * 0.25
        count: app.overlay !== "" ? app.overlay : app.badge
    }
    ShadowText {
        anchors.top: tile.bottom
        anchors.topMargin: Metrics.h(120) * app.labelScale
        anchors.horizontalCenter: tile.horizontalCenter
        width: Metrics.w(4) - Metrics.w(60)
        height: Metrics.h(40) * app.labelScale
        text: app.label
        font.pixelSize: Metrics.w(30) * app.labelScale
        horizontalAlignment: Text.AlignHCenter
        color: Theme.mainWhite
    }
    // A mouse area, not a tap handler: a tap handler still hears a touch that a screen above
    // the home screen has taken, and would open its app under that screen.
    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: app.clicked()
    }
}
