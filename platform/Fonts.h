#pragma once
// The phone's type: Roboto for text, Material Icons for glyphs, Noto Color Emoji for emoji,
// embedded in the program.

namespace fonts {
// Registers the embedded fonts and makes Roboto fall back to the colour emoji.
void install();
} // namespace fonts
