/*
 * Hands the tag of a chosen emoji to the target; without a target, or for an index outside the
 * sheet, nothing happens.
 */
#include "Scripts/templates/EmojiPickerPopup.h"

#include "Scripts/Core/EmojiSheet.h"

QStringList EmojiPickerPopup::emojis() const
{
    return emoji::glyphs();
}

void EmojiPickerPopup::choose(int index)
{
    if (index >= 0 && index < emoji::count() && m_target)
        m_target(emoji::tag(index));
}
