import QtQuick

// The kit's label: plain text in the phone's type. Its pixel size is an upper limit: a text
// that would not fit shrinks, down to a third of it, and then elides.
Text {
    textFormat: Text.PlainText
    font.family: Theme.fontFamily
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.max(6, Math.floor(font.pixelSize / 3))
    elide: Text.ElideRight
    color: Theme.mainWhite
}
