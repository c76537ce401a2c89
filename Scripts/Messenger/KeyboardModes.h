#pragma once
// The keyboard's modes and what they put on the letter keys: lower case, capitals for one key,
// caps lock, the symbol page and the emoji page, with the German rows they relabel.

#include <QStringList>

class KeyboardModes {
public:
    static constexpr int letterRows = 3;
    // The letters of row `row` (0 to 2) in the current mode.
    QStringList labels(int row) const;
    // The shift key's look: 0 lower case (also on the symbol page), 1 capitals for one key, 2 locked.
    int shiftIcon() const;

    // Each returns whether the labels changed.
    bool shift();
    bool endOneShotCapitals();
    void symbolSwitch();
    // Back to lower-case letters; the emoji page is the caller's to close.
    void reset();
    void toggleEmojis() { emojis = !emojis; }

    bool small = true;
    bool caps = false;
    bool capsLock = false;
    bool extra = false;
    bool emojis = false;
};
