pragma Singleton
import QtQml

// The phone screen's size and the one way to take a fraction of it: whole-number division,
// as the layouts are specified.
QtObject {
    property int screenWidth: 1080
    property int screenHeight: 2400

    // The navigation bar along the bottom edge.
    readonly property int navigationBarHeight: h(30) + h(60)

    function w(divisor: int): int {
        return Math.floor(screenWidth / divisor)
    }
    function h(divisor: int): int {
        return Math.floor(screenHeight / divisor)
    }
}
