import QtQuick

// A square picture that turns clockwise at a fixed speed while it is shown.
Item {
    id: spinner
    property real rotationSpeed: 360 // degrees per second
    property real screenSizeFactor: 0.1
    property alias source: picture.source

    width: Math.floor(screenSizeFactor * Math.min(Metrics.screenWidth, Metrics.screenHeight))
    height: width

    Image {
        id: picture
        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
    }
    RotationAnimation on rotation {
        running: spinner.visible
        from: 0
        to: 360
        duration: 360000 / spinner.rotationSpeed
        loops: Animation.Infinite
    }
}
