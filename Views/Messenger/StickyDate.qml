import QtQuick
import Kestrune

// The date of the messages above the visible part of the history, pinned under the header
// while its own row is scrolled out at the top.
Rectangle {
    id: pin
    required property ListView list
    required property ChatRows rows
    required property real fontSize
    // What lies under the pin: the history's own background, so that no bubble shows through.
    required property color backing
    // The row at the top edge of the view (newest-first rows: the highest index in view).
    // Looked up again whenever the list scrolls or lays its rows out anew.
    readonly property int topRow: rowAtTop(list.contentY, list.contentHeight, list.count)

    // The row at the top edge, looking a little further down where the edge falls between two.
    function rowAtTop(top: real, laidOut: real, rowCount: int): int {
        for (let dy = 1; dy < Metrics.h(40); dy += 4) {
            const row = list.indexAt(list.width / 2, top + dy);
            if (row >= 0)
                return row;
        }
        return -1;
    }
    readonly property string date: topRow >= 0 ? rows.dateAbove(topRow) : ""
    readonly property bool ownRowInView: {
        const item = list.itemAtIndex(topRow);
        return item !== null && item.isDate === true && item.y + item.height > list.contentY;
    }
    objectName: "StickyDate"
    visible: date !== "" && list.contentHeight > list.height && !ownRowInView
    width: Metrics.w(2)
    height: Metrics.h(14)
    radius: height / 2
    color: pin.backing
    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        color: Theme.dateBubbleColor
    }
    PhoneText {
        anchors.centerIn: parent
        width: parent.width - parent.height
        horizontalAlignment: Text.AlignHCenter
        text: pin.date
        font.pixelSize: pin.fontSize
        color: Theme.mainWhite
    }
}
