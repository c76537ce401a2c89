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
    // Looked up again whenever the list scrolls or lays its rows out anew.
    readonly property string date: dateUnder(list.contentY, list.contentHeight, list.count, reach)

    // The date above the topmost row that reaches under the pin; none while a date row does.
    function dateUnder(top: real, laidOut: real, rowCount: int, depth: real): string {
        let found = -1;
        for (let dy = 1; dy < depth; dy += 4) {
            const row = list.indexAt(list.width / 2, top + dy);
            if (row < 0)
                continue;
            const item = list.itemAtIndex(row);
            if (item !== null && item.isDate === true)
                return "";
            if (found < 0)
                found = row;
        }
        return found >= 0 ? rows.dateAbove(found) : "";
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
