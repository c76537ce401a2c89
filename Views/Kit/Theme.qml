pragma Singleton
import QtQuick

// The fixed colours and type of the phone, shared by every screen; the per-design colours
// come from the skin handler.
QtObject {
    readonly property string fontFamily: "Roboto"
    readonly property string iconFamily: "Material Icons"

    readonly property color mainWhite: "#ffffff"
    readonly property color mainWhiteA01: Qt.rgba(1, 1, 1, 0.1)
    readonly property color mainBlack: "#000000"
    readonly property color mainWhite80: Qt.rgba(1, 1, 1, 0.8)
    readonly property color mainBlack80: Qt.rgba(0, 0, 0, 0.8)
    readonly property color mainGreen: "#2ecc71"
    readonly property color mainRed: "#ff3b30"
    readonly property color invisibleColor: "transparent"
    readonly property color mainGrey: "#8e8e93"
    readonly property color dateBubbleColor: Qt.rgba(0.12, 0.13, 0.15, 0.9)
    // The veil under a popup, over the screen it interrupts.
    readonly property color popupBackdrop: Qt.rgba(0, 0, 0, 0.55)
    readonly property color mainBright_TimeText: Qt.rgba(1, 1, 1, 0.72)
    readonly property color mainDark_TimeText: Qt.rgba(0, 0, 0, 0.5)
    // The message box: a dark card in both designs, so that it reads over any screen.
    readonly property color messageBoxColor: "#1d1f24"
    readonly property color messageBoxBorder: Qt.rgba(1, 1, 1, 0.08)
    readonly property color questionColor: "#ffd60a"
    readonly property color exclamationColor: "#64a8ff"

    // Material Icons code points of the glyphs the phone uses.
    readonly property string iconQuestion: "\ue8fd"
    readonly property string iconExclamation: "\ue001"
}
