import QtQuick
import Kestrune

// The call list tab: the calls by day, newest first, under a label for each day.
ListView {
    id: list
    objectName: "lastContacts_scrollView"
    required property LastCalls lastCalls
    required property PhoneLayout sizes
    readonly property bool light: lastCalls.rows.lightRows
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    leftMargin: sizes.listPadding
    spacing: sizes.listSpacing
    model: lastCalls.rows
    delegate: Loader {
        id: row
        required property bool isLabel
        required property string text
        required property string stateIcon
        required property int index
        sourceComponent: isLabel ? dayLabel : callRow
        Component {
            id: dayLabel
            CallDayLabel {
                text: row.text
                sizes: list.sizes
                light: list.light
            }
        }
        Component {
            id: callRow
            CallRow {
                name: row.text
                stateIcon: row.stateIcon
                sizes: list.sizes
                light: list.light
                onCallBack: list.lastCalls.callBack(row.index)
            }
        }
    }

    Connections {
        target: list.lastCalls
        function onScrolledToTop() {
            list.positionViewAtBeginning();
        }
    }
}
