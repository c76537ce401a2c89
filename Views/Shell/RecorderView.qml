import QtQuick
import Kestrune

// The voice recorder over its background picture: title row, the big record button, the running
// time, the level bars and the text button.
Item {
    id: screen
    objectName: "RecorderCanvas"
    required property Recorder recorder
    readonly property int layoutPosY: Metrics.h(50) + Metrics.h(20)
    readonly property int spacerX: Metrics.w(20)
    readonly property int spacerY: Metrics.h(50)

    // Covers what lies behind it for touches too.
    MouseArea {
        anchors.fill: parent
    }
    Item {
        id: titleRow
        y: screen.layoutPosY
        width: parent.width
        height: Math.round(Metrics.screenHeight / 30.0)
        RecorderIconButton {
            objectName: "RecorderBack"
            x: screen.spacerX
            glyph: "\ue5c4"
            onClicked: screen.recorder.back()
        }
        PhoneText {
            anchors.centerIn: parent
            width: parent.width / 2
            horizontalAlignment: Text.AlignHCenter
            text: "Voice Recorder"
            font.pixelSize: Metrics.h(30)
            font.weight: Font.Medium
        }
        RecorderIconButton {
            objectName: "RecorderOptions"
            x: parent.width - screen.spacerX - width
            glyph: "\ue8b8"
            onClicked: screen.recorder.openOptions()
        }
    }
    RecordButton {
        id: recordButton
        y: titleRow.y + titleRow.height + 2 * screen.spacerY
        anchors.horizontalCenter: parent.horizontalCenter
        recording: screen.recorder.isRecording
        onClicked: screen.recorder.toggleRecording()
    }
    PhoneText {
        id: timeText
        objectName: "TimerText"
        y: recordButton.y + recordButton.height + 2 * screen.spacerY
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: screen.recorder.timerString
        font.pixelSize: Metrics.w(15)
    }
    LevelBars {
        visualizer: screen.recorder.visualizer
        // The bars stand on a line two fifths up from the bottom.
        baseY: Metrics.screenHeight - Metrics.screenHeight / 2.5
        topLimit: timeText.y + timeText.height + screen.spacerY
    }
    Item {
        y: timeText.y + timeText.height
        width: parent.width
        height: parent.height - y
        RecorderButton {
            objectName: "RecordTextButton"
            anchors.centerIn: parent
            margin: Metrics.w(30)
            width: captionWidth + 2 * margin
            text: screen.recorder.isRecording ? "Stop Recording" : "Start Recording"
            onClicked: screen.recorder.toggleRecording()
        }
    }
}
