#pragma once
// The on-screen keyboard's sizes, worked out once from the screen's size in whole pixels where
// the layout divides whole numbers. The keyboard's rules and its views read them from here.

#include <QObject>
#include <QSize>
#include <QtQml/qqmlregistration.h>

struct KeyboardMetrics {
    Q_GADGET
    QML_VALUE_TYPE(keyboardMetrics)
    Q_PROPERTY(int screenWidth MEMBER screenWidth CONSTANT)
    Q_PROPERTY(int screenHeight MEMBER screenHeight CONSTANT)
    Q_PROPERTY(int textSize MEMBER textSize CONSTANT)
    Q_PROPERTY(int symbolSwitchSize MEMBER symbolSwitchSize CONSTANT)
    Q_PROPERTY(int navigationHeight MEMBER navigationHeight CONSTANT)
    Q_PROPERTY(double rowHeight MEMBER rowHeight CONSTANT)
    Q_PROPERTY(int spacing MEMBER spacing CONSTANT)
    Q_PROPERTY(int marginTop MEMBER marginTop CONSTANT)
    Q_PROPERTY(int marginBottom MEMBER marginBottom CONSTANT)
    Q_PROPERTY(int sideMargin MEMBER sideMargin CONSTANT)
    Q_PROPERTY(double keyWidth MEMBER keyWidth CONSTANT)
    Q_PROPERTY(int keyboardHeight MEMBER keyboardHeight CONSTANT)
    Q_PROPERTY(int inputBarHeight MEMBER inputBarHeight CONSTANT)
    Q_PROPERTY(int barSpacing MEMBER barSpacing CONSTANT)
    Q_PROPERTY(int barLeft MEMBER barLeft CONSTANT)
    Q_PROPERTY(int barButton MEMBER barButton CONSTANT)
    Q_PROPERTY(int fieldWidth MEMBER fieldWidth CONSTANT)
    Q_PROPERTY(int fieldHeight MEMBER fieldHeight CONSTANT)
    Q_PROPERTY(int fieldMarginX MEMBER fieldMarginX CONSTANT)
    Q_PROPERTY(int fieldMarginY MEMBER fieldMarginY CONSTANT)
    Q_PROPERTY(int fieldFontSize MEMBER fieldFontSize CONSTANT)
    Q_PROPERTY(int emojiCell MEMBER emojiCell CONSTANT)
public:
    static KeyboardMetrics forScreen(QSize screen);

    int screenWidth = 0;
    int screenHeight = 0;
    int textSize = 0;         // the key labels' and emoji's font; a label shrinks only to fit its key
    int symbolSwitchSize = 0; // the symbol switch's label, smaller than a letter
    int navigationHeight = 0; // room kept free for the navigation bar below the keyboard
    double rowHeight = 0;     // each of the panel's six rows
    int spacing = 0;          // between rows, and between keys in a row
    int marginTop = 0;
    int marginBottom = 0;
    int sideMargin = 0;
    double keyWidth = 0;    // a letter key; the wide keys are 2 and 5 of them with the gaps
    int keyboardHeight = 0; // the panel with its gaps and margins
    int inputBarHeight = 0; // before the text field grows
    int barSpacing = 0;
    int barLeft = 0;   // and right: the input bar's inner margins
    int barButton = 0; // width of the plus, voice and send buttons, a tenth of the bar's room
    int fieldWidth = 0;
    int fieldHeight = 0; // the text field's height on one line
    int fieldMarginX = 0;
    int fieldMarginY = 0;
    int fieldFontSize = 0; // the typed text
    int emojiCell = 0;

    bool operator==(const KeyboardMetrics&) const = default;
};
