import QtQuick

// A button that switches between an idle and an active picture at each click, and is idle
// again whenever it has been hidden.
Image {
    id: button
    required property url idleSprite
    required property url activeSprite
    property bool isActive: false

    source: isActive ? activeSprite : idleSprite
    fillMode: Image.PreserveAspectFit
    onVisibleChanged: if (!visible)
        isActive = false

    TapHandler {
        onTapped: button.isActive = !button.isActive
    }
}
