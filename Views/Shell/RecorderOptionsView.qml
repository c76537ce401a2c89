import QtQuick
import Kestrune

// The recorder's options over the whole screen: the time the counter starts from, the bars'
// height factor and the background design.
Rectangle {
    id: options
    objectName: "RecorderOptions"
    required property Recorder recorder
    required property MAIN main
    readonly property int spacerX: Metrics.w(20)
    readonly property int spacerY: Metrics.h(50)

    color: "#16181c"
    MouseArea {
        anchors.fill: parent
    }
    Column {
        width: parent.width
        Item {
            width: 1
            height: 2.5 * options.spacerY
        }
        PhoneText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Rekorder Optionen"
            font.pixelSize: Metrics.h(30)
            font.weight: Font.Medium
        }
        Item {
            width: 1
            height: 4 * options.spacerY
        }
        RecorderTimeButtons {
            recorder: options.recorder
            up: true
        }
        Item {
            width: 1
            height: options.spacerY
        }
        PhoneText {
            objectName: "TimerStartText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Timer Start: " + options.recorder.newStartTime
            font.pixelSize: Metrics.w(15)
        }
        Item {
            width: 1
            height: options.spacerY
        }
        RecorderTimeButtons {
            recorder: options.recorder
            up: false
        }
        Item {
            width: 1
            height: 2 * options.spacerY
        }
        PhoneText {
            objectName: "GainText"
            x: options.spacerX
            width: parent.width - 2 * options.spacerX
            text: "Gain: " + Math.round(options.recorder.visualizer.gain)
            font.pixelSize: Metrics.w(15)
        }
        Item {
            width: 1
            height: options.spacerY
        }
        PhoneSlider {
            objectName: "GainSlider"
            x: options.spacerX
            width: parent.width - 2 * options.spacerX
            height: Metrics.h(35)
            from: 50
            to: 1000
            value: options.recorder.visualizer.gain
            fillColor: "#e53935"
            onMoved: value => options.recorder.setGain(value)
        }
        Item {
            width: 1
            height: 3 * options.spacerY
        }
        RecorderDesignSwitch {
            anchors.horizontalCenter: parent.horizontalCenter
            names: options.recorder.designStrings
            current: options.main.rekorderDesignValue
            onChosen: design => options.recorder.setDesign(design)
        }
    }
    Column {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2 * options.spacerY + Metrics.h(20)
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: options.spacerY / 3
        RecorderButton {
            objectName: "RecorderOk"
            width: Math.round(Metrics.screenWidth / 1.5)
            height: Metrics.w(15) + 2 * Metrics.h(50)
            text: "OK"
            accent: true
            onClicked: options.recorder.ok()
        }
        RecorderButton {
            objectName: "RecorderReset"
            width: Math.round(Metrics.screenWidth / 1.5)
            height: Metrics.w(15) + 2 * Metrics.h(50)
            text: "RESET"
            onClicked: options.recorder.reset()
        }
    }
}
