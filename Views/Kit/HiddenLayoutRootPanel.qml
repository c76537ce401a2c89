import QtQuick

// A panel kept one screen width to the left of the visible area, half a screen wide, where
// layouts can be measured unseen.
Item {
    x: -Metrics.screenWidth
    y: 0
    width: Metrics.w(2)
    height: Metrics.screenHeight
}
