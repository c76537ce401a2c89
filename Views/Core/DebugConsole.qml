import QtQuick
import Kestrune

// The developer's console over every screen: a button that opens the log, newest first, in a
// text the operator may edit. Only the button and the open text take a touch.
Item {
    id: debugConsole
    required property DebugLog debugLog
    readonly property bool open: debugLog.active

    width: Metrics.screenWidth
    height: button.y + button.height

    Rectangle {
        objectName: "DebugTextArea"
        visible: debugConsole.open
        x: 10
        y: 10
        width: Metrics.screenWidth - 20
        height: 150
        color: Theme.mainBlack80
        border.color: Theme.mainGrey

        Flickable {
            id: scroller
            anchors.fill: parent
            anchors.margins: 4
            clip: true
            contentHeight: edit.contentHeight
            boundsBehavior: Flickable.StopAtBounds

            TextEdit {
                id: edit
                objectName: "DebugText"
                width: scroller.width
                text: debugConsole.debugLog.myLog
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                font.family: Theme.fontFamily
                font.pixelSize: Metrics.w(20)
                color: Theme.mainWhite
                selectByMouse: true
                onTextChanged: {
                    if (text !== debugConsole.debugLog.myLog)
                        debugConsole.debugLog.myLog = text
                }
            }
        }
    }

    Rectangle {
        id: button
        objectName: "DebugButton"
        x: 10
        y: debugConsole.open ? 160 : 10
        width: Metrics.screenWidth - 20
        height: 50
        color: tap.pressed ? Theme.mainGrey : Theme.mainBlack80
        border.color: Theme.mainGrey

        PhoneText {
            objectName: "DebugButtonText"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            font.pixelSize: Metrics.w(20)
            text: debugConsole.open ? "Close" : "DEBUG"
        }
        TapHandler {
            id: tap
            onTapped: debugConsole.debugLog.active = !debugConsole.debugLog.active
        }
    }
}
