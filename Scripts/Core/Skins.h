#pragma once
// The twelve areas' skins of the dark and of the light design.

#include "Scripts/Core/Skin.h"

struct SkinSet {
    Skin bigClock, chat, contact, editor, homescreen, keyboard, keyboardModern, lockscreen, navigation,
        notification, phone, statusbar;
};

namespace skins {
const SkinSet& black();
const SkinSet& white();
} // namespace skins
