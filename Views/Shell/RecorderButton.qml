import QtQuick
import Kestrune

// A text button of the recorder: a rounded pill, lighter while pressed, its caption at the size
// the recorder's layout gives. That size is an upper limit: a caption wider than the pill's
// inside shrinks.
Rectangle {
    id: button
    property alias text: caption.text
    property int fontSize: Metrics.w(15)
    // The room kept free left and right of the caption.
    property int margin: Math.round(height / 4)
    property bool accent: false
    // The caption's width at its full size, measured apart from the text so that the fitting
    // does not feed back into it.
    readonly property int captionWidth: Math.ceil(metrics.advanceWidth) + 1
    signal clicked

    height: Math.round(Metrics.screenHeight / 20.0)
    radius: height / 2
    color: accent ? (tap.pressed ? "#c62828" : "#e53935") : Qt.rgba(1, 1, 1, tap.pressed ? 0.3 : 0.14)
    border.color: Qt.rgba(1, 1, 1, accent ? 0 : 0.35)
    TextMetrics {
        id: metrics
        font: caption.font
        text: caption.text
    }
    PhoneText {
        id: caption
        anchors.centerIn: parent
        width: Math.min(button.captionWidth, parent.width - 2 * button.margin)
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: button.fontSize
        font.weight: Font.Medium
    }
    MouseArea {
        id: tap
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
