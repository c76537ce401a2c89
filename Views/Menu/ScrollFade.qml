import QtQuick
import Kestrune

// A soft edge at the foot of a popup's scrolling rows while more lie below, so that the row the
// edge cuts reads as the start of more rather than as clipped.
Rectangle {
    id: fade
    required property Flickable flick
    readonly property color card: MenuStyle.cardColor

    anchors.left: flick.left
    anchors.right: flick.right
    anchors.bottom: flick.bottom
    height: MenuStyle.gap * 5
    // Qt draws a gradient only on a rectangle whose colour is not wholly clear; the colour
    // itself is not drawn. Touches go through to the rows.
    color: Qt.rgba(card.r, card.g, card.b, 0.5)
    visible: flick.contentHeight > flick.height + 1 && !flick.atYEnd
    gradient: Gradient {
        GradientStop {
            position: 0
            color: Qt.rgba(fade.card.r, fade.card.g, fade.card.b, 0)
        }
        GradientStop {
            position: 1
            color: fade.card
        }
    }
}
