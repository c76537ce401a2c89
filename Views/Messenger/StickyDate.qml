import QtQuick
import Kestrune

// The day of the messages at the top of the history, pinned under the header once that day's
// own date row has scrolled out at the top. It gives way to any date row that comes under it,
// so that it never names another day than the messages it lies over.
Rectangle {
    id: pin
    required property ListView list
    required property ChatRows rows
    required property real fontSize
    // What lies under the pin: the history's own background, so that no bubble shows through.
    required property color backing
    // From the top edge of the history down to the pin's foot, in the list's content.
    readonly property real reach: y - list.y + height
    // Read from the laid-out rows themselves, so that it follows every layout of the list: a
    // scroll, a row that grows or shrinks where it stands, one that comes or goes.
    readonly property string date: rows.pinnedDate(rowsUnder(list.contentItem.children, list.contentY, reach))

    // The rows that reach, however little, into the band from the history's top edge to the
    // pin's foot. A row whose message has gone from the list can linger empty, drawing
    // nothing, until it is destroyed; it does not count.
    function rowsUnder(laidOut, top: real, depth: real) {
        const under = [];
        for (let i = 0; i < laidOut.length; ++i) {
            const row = laidOut[i] as MessageRow;
            if (row !== null && row.style !== "" && row.y < top + depth && row.y + row.height > top)
                under.push(row.index);
        }
        return under;
    }
    objectName: "StickyDate"
    visible: date !== ""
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
