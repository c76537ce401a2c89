import QtQuick
import Kestrune

// One row of the history: the bubble of its kind on the sender's side, a date in the middle;
// a bubble added during the take slides in from above and fades in.
Item {
    id: row
    required property int index
    required property string style
    required property bool incoming
    required property string text
    required property string timeText
    required property bool timeBright
    required property int curve
    required property int seconds
    required property string picture
    required property shownPicture shown
    required property var bundle
    required property int amount
    required property string orientation
    required property bool deleted
    required property bool fresh
    required property int copyIndex
    required property ChatWindow window
    required property MAIN main
    required property Clock clock
    readonly property bool isDate: style === "date"
    readonly property color bubbleColor: main.bubbleColor(incoming ? main.inBubbleColor : main.outBubbleColor)
    readonly property bool showTime: main.showMsgTime
    readonly property color timeColor: timeBright ? Theme.mainBright_TimeText : Theme.mainDark_TimeText

    height: bubble.height
    // A bubble added during the take comes down from 80 pixels above its place.
    property real slide
    NumberAnimation on slide {
        running: row.fresh
        from: -80
        to: 0
        duration: 180
        easing.type: Easing.OutCubic
    }

    Loader {
        id: bubble
        anchors.horizontalCenter: row.isDate ? parent.horizontalCenter : undefined
        x: row.isDate ? 0 : (row.incoming ? 0 : row.width - width)
        sourceComponent: {
            if (row.deleted)
                return deletedBubble;
            switch (row.style) {
            case "text":
                return textBubble;
            case "voice":
                return voiceBubble;
            case "picture":
                return pictureBubble;
            case "pictureBundle":
                return bundleBubble;
            case "date":
                return dateRow;
            case "typing":
                return typingBubble;
            }
            return null;
        }
        y: row.slide
        NumberAnimation on opacity {
            running: row.fresh
            from: 0
            to: 1
            duration: 180
            easing.type: Easing.OutCubic
        }
    }

    Component {
        id: textBubble
        TextBubble {
            text: row.text
            incoming: row.incoming
            color: row.bubbleColor
            timeText: row.showTime ? row.timeText : ""
            timeColor: row.timeColor
        }
    }
    Component {
        id: deletedBubble
        TextBubble {
            text: "Nachricht gelöscht!"
            italic: true
            incoming: true
            color: Theme.mainGrey
            timeText: row.showTime ? row.timeText : ""
            timeColor: row.timeColor
        }
    }
    Component {
        id: voiceBubble
        VoiceBubble {
            clock: row.clock
            incoming: row.incoming
            color: row.bubbleColor
            curve: row.curve
            seconds: row.seconds
            timeText: row.showTime ? row.timeText : ""
            timeColor: row.timeColor
        }
    }
    Component {
        id: pictureBubble
        PictureBubble {
            TapHandler {
                onTapped: row.window.openPicture(row.copyIndex)
            }
            shown: row.shown
            frameColor: row.bubbleColor
            orientation: row.orientation
            timeText: row.showTime ? row.timeText : ""
            timeColor: row.timeColor
        }
    }
    Component {
        id: bundleBubble
        BundleBubble {
            TapHandler {
                onTapped: row.window.openPicture(row.copyIndex)
            }
            bundle: row.bundle
            amount: row.amount
            orientations: row.orientation
            timeText: row.showTime ? row.timeText : ""
            timeColor: row.timeColor
        }
    }
    Component {
        id: dateRow
        DateRow {
            text: row.text
            fontSize: row.window.dateFontSize
        }
    }
    Component {
        id: typingBubble
        TypingBubble {
            color: row.main.bubbleColor(row.main.inBubbleColor)
        }
    }
}
