import QtQuick

// A glyph of the icon font, square.
Text {
    required property string glyph
    text: glyph
    textFormat: Text.PlainText
    font.family: Theme.iconFamily
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    color: Theme.mainWhite
}
