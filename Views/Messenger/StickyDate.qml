import QtQuick
import Kestrune

// The date of the messages above the visible part of the history, pinned under the header
// while its own row is scrolled out at the top.
Rectangle {
    id: pin
    required property ListView list
    required property ChatRows rows
    // The row at the top edge of the view (newest-first rows: the highest index in view).
    readonly property int topRow: list.indexAt(list.width / 2, list.contentY + 2)
    readonly property string date: topRow >= 0 ? rows.dateAbove(topRow) : ""
    readonly property bool ownRowInView: {
        const item = list.itemAtIndex(topRow);
        return item !== null && item.isDate === true && item.y + item.height > list.contentY;
    }
    visible: date !== "" && list.contentHeight > list.height && !ownRowInView
    width: Metrics.w(2)
    height: Metrics.h(14)
    radius: height / 2
    color: Theme.dateBubbleColor
    PhoneText {
        anchors.centerIn: parent
        width: parent.width - parent.height
        horizontalAlignment: Text.AlignHCenter
        text: pin.date
        font.pixelSize: Metrics.h(60)
        color: Theme.mainWhite
    }
}
