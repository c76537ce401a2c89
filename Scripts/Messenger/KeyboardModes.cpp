/*
 * Turns a handful of flags into key labels and a shift look. The symbol page overrides the letter
 * case, and small overrides both kinds of capitals. shift(), symbolSwitch() and reset() keep
 * exactly one of small, caps and capsLock set when they start from such a state; the flags are
 * public, so outside writers must do the same. The emoji flag stands apart and none of these three
 * touches it.
 */
#include "Scripts/Messenger/KeyboardModes.h"

#include "platform/Log.h"

#include <array>

namespace {

struct RowTable {
    QStringList small, capitals, symbols;
};

const std::array<RowTable, KeyboardModes::letterRows>& rows()
{
    static const std::array<RowTable, KeyboardModes::letterRows> table = {{
        {{"q", "w", "e", "r", "t", "z", "u", "i", "o", "p", "ü"},
         {"Q", "W", "E", "R", "T", "Z", "U", "I", "O", "P", "Ü"},
         {"+", "×", "÷", "=", "/", "_", "€", "£", "¥", "§", "Ý"}},
        {{"a", "s", "d", "f", "g", "h", "j", "k", "l", "ö", "ä"},
         {"A", "S", "D", "F", "G", "H", "J", "K", "L", "Ö", "Ä"},
         {"!", "@", "#", "$", "%", "^", "&", "*", "(", ")", "~"}},
        {{"y", "x", "c", "v", "b", "n", "m"},
         {"Y", "X", "C", "V", "B", "N", "M"},
         {"-", "'", "\"", ":", ";", ",", "?"}},
    }};
    return table;
}

QString word(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

QStringList KeyboardModes::labels(int row) const
{
    // at() throws for a row outside 0 to 2; a negative one turns into a huge index and throws too.
    const RowTable& table = rows().at(std::size_t(row));
    if (extra)
        return table.symbols;
    return !small && (caps || capsLock) ? table.capitals : table.small;
}

int KeyboardModes::shiftIcon() const
{
    if (extra || small)
        return 0;
    // One-shot capitals and caps lock show the same raised shift.
    return capsLock || caps ? 1 : 0;
}

// Cycles lower case, capitals for one key, caps lock and back. symbolSwitch() leaves small set, so
// shift on the symbol page returns straight to capitals, not to lower case.
bool KeyboardModes::shift()
{
    const bool wasExtra = extra;
    extra = false;
    bool changed = true;
    if (small) {
        small = false;
        caps = true;
    } else if (caps && !capsLock) {
        caps = false;
        capsLock = true;
    } else if (capsLock) {
        capsLock = false;
        small = true;
    } else {
        changed = false;
    }
    logs::message(
        QStringLiteral("caps: %1, capsLock: %2, small: %3").arg(word(caps), word(capsLock), word(small)));
    return changed || wasExtra;
}

bool KeyboardModes::endOneShotCapitals()
{
    // Caps lock is held with caps false, so it outlasts typed keys.
    if (!caps)
        return false;
    small = true;
    caps = false;
    return true;
}

void KeyboardModes::symbolSwitch()
{
    small = true;
    caps = false;
    capsLock = false;
    extra = !extra;
}

void KeyboardModes::reset()
{
    small = true;
    caps = false;
    capsLock = false;
    extra = false;
}
