import QtQuick
import Kestrune

// A voice message: the play button, the waveform that fills as it plays, and its length.
Rectangle {
    id: bubble
    objectName: incoming ? "genericVoicemailIn" : "genericVoicemailOut"
    required property bool incoming
    required property int curve
    required property int seconds
    required property string timeText
    required property color timeColor
    required property Clock clock
    readonly property color ink: color.hslLightness > 0.72 ? "#15171a" : Theme.mainWhite

    width: Math.floor(Metrics.screenWidth * 0.66)
    height: Metrics.h(20) + 2 * Metrics.h(60)
    readonly property int margin: Metrics.w(20)
    radius: Metrics.h(50)

    VoiceMessage {
        id: player
        clock: bubble.clock
        messageTime: bubble.seconds
    }
    Row {
        objectName: "MsgPanel"
        x: bubble.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Metrics.w(40)
        Rectangle {
            objectName: "Button"
            width: Metrics.h(20)
            height: width
            radius: width / 2
            color: Qt.rgba(bubble.ink.r, bubble.ink.g, bubble.ink.b, 0.18)
            Icon {
                anchors.centerIn: parent
                glyph: player.isPlaying ? "\ue034" : "\ue037"
                width: parent.width * 0.62
                height: width
                font.pixelSize: width
                color: bubble.ink
            }
            TapHandler {
                onTapped: player.startMsg()
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Metrics.h(240)
            Item {
                objectName: "Slider"
                // The room beside the button, narrowed as the screen width asks.
                width: bubble.width - 2 * bubble.margin - Metrics.h(20) - Metrics.w(40)
                       - Math.floor(Metrics.screenWidth / player.sliderFactorX(Metrics.screenWidth))
                height: Metrics.h(50)
                Waveform {
                    objectName: "Background"
                    anchors.fill: parent
                    curve: bubble.curve
                    progress: bubble.seconds > 0 ? player.sliderValue / bubble.seconds : 0
                    color: bubble.ink
                }
                // A sideways drag moves the slider; an upward one still scrolls the chat.
                MouseArea {
                    anchors.fill: parent
                    onPressed: mouse => player.sliderValue = bubble.seconds * Math.max(0, Math.min(1, mouse.x / width))
                    onPositionChanged: mouse => player.sliderValue = bubble.seconds * Math.max(0, Math.min(1, mouse.x / width))
                }
            }
            Item {
                width: parent.width
                height: counter.height
                PhoneText {
                    id: counter
                    objectName: "timecode"
                    text: player.counterText
                    fontSizeMode: Text.FixedSize
                    font.pixelSize: Metrics.h(50)
                    color: Qt.rgba(bubble.ink.r, bubble.ink.g, bubble.ink.b, 0.75)
                }
                PhoneText {
                    objectName: "TimeText"
                    visible: bubble.timeText !== ""
                    anchors.right: parent.right
                    text: bubble.timeText
                    fontSizeMode: Text.FixedSize
                    font.pixelSize: Metrics.h(70)
                    color: bubble.timeColor
                }
            }
        }
    }
}
