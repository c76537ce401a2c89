/*
 * Builds the dark and the light colour tables, each on its first use, and hands them out as
 * constant references. black() and white() run their builder once; the builder fills the twelve
 * areas through make(), which parses the hex strings into colours. Within a set all areas share
 * one accent, and all but the two keyboards share one translucent pressed colour. Users copy
 * single skins out of a set, which stays unchanged once built.
 */
#include "Scripts/Core/Skins.h"

namespace {

QColor rgb(const char* hex)
{
    // A mistyped string still compiles and gives an invalid QColor, so a wrong digit shows up only
    // on the screen.
    return QColor(QLatin1String(hex));
}

QColor rgba(const char* hex, double alpha)
{
    QColor c = rgb(hex);
    c.setAlphaF(float(alpha));
    return c;
}

// The eight strings have the same type, so two swapped arguments compile without a warning; keep
// to the order background, surface, raised surface, text, secondary text, divider, accent, ink on
// the accent.
Skin make(QString name, const char* bg, const char* surface, const char* high, const char* text,
          const char* secondary, const char* divider, const char* accent, const char* accentInk,
          QColor pressed)
{
    // The values are matched to the fields of Skin by position. Reordering the fields there
    // without reordering them here would put colours into the wrong places.
    return {std::move(name), rgb(bg),      rgb(surface), rgb(high),      rgb(text),
            rgb(secondary),  rgb(divider), rgb(accent),  rgb(accentInk), pressed};
}

SkinSet blackSet()
{
    // White at 12 percent lightens whatever lies below it: over #000000 each channel becomes 0.12
    // * 255, about 31, which looks like #1f1f1f.
    const QColor press = rgba("#ffffff", 0.12);
    const char* accent = "#4f8cff";
    SkinSet s;
    s.bigClock = make("black_bigClock", "#000000", "#1c1c1e", "#2c2c2e", "#ffffff", "#d0d0d6", "#3a3a3c",
                      accent, "#ffffff", press);
    s.chat = make("black_chat", "#0b0d10", "#1a1d22", "#23272e", "#f2f3f5", "#9aa0a8", "#2a2e35", accent,
                  "#ffffff", press);
    s.contact = make("black_contact", "#0e0f12", "#1b1d21", "#26292e", "#f2f3f5", "#9aa0a8", "#2a2d33",
                     accent, "#ffffff", press);
    s.editor = make("black_editor", "#121316", "#1e2024", "#2a2d32", "#eceef1", "#9ca1a9", "#33363c", accent,
                    "#ffffff", press);
    s.homescreen = make("black_homescreen", "#000000", "#1c1c1e", "#2c2c2e", "#ffffff", "#e0e0e6", "#3a3a3c",
                        accent, "#ffffff", press);
    // Here the plain keys (#46484d) are lighter than the special keys (#2f3034), the reverse of
    // the modern keyboard below. The pressed colour is opaque, so it replaces the key's colour
    // instead of tinting it.
    s.keyboard = make("black_keyboard", "#1e1f22", "#46484d", "#2f3034", "#ffffff", "#b9bbc0", "#121315",
                      accent, "#ffffff", rgb("#6a6c72"));
    s.keyboardModern = make("black_keyboardModern", "#141518", "#2c2e33", "#3a3d43", "#f4f5f7", "#a7abb3",
                            "#0d0e10", accent, "#ffffff", rgb("#52555c"));
    s.lockscreen = make("black_lockscreen", "#000000", "#1c1c1e", "#2c2c2e", "#ffffff", "#d8d8de", "#3a3a3c",
                        accent, "#ffffff", press);
    s.navigation = make("black_navigation", "#000000", "#000000", "#1c1c1e", "#ffffff", "#c8c8ce", "#2c2c2e",
                        accent, "#ffffff", press);
    s.notification = make("black_notification", "#000000", "#232529", "#2e3136", "#f5f6f8", "#b3b7be",
                          "#3a3d43", accent, "#ffffff", press);
    s.phone = make("black_phone", "#0c0d10", "#1b1d21", "#272a30", "#f2f3f5", "#9aa0a8", "#2a2d33", accent,
                   "#ffffff", press);
    s.statusbar = make("black_statusbar", "#000000", "#000000", "#1c1c1e", "#ffffff", "#e6e6ea", "#2c2c2e",
                       accent, "#ffffff", press);
    return s;
}

SkinSet whiteSet()
{
    // The light design darkens on a press instead: black at 8 percent over #ffffff leaves 0.92 *
    // 255, about 235 per channel, or #ebebeb.
    const QColor press = rgba("#000000", 0.08);
    const char* accent = "#1a6dff";
    SkinSet s;
    s.bigClock = make("white_bigClock", "#ffffff", "#f2f2f7", "#e5e5ea", "#111114", "#3c3c43", "#d1d1d6",
                      accent, "#ffffff", press);
    s.chat = make("white_chat", "#f4f5f7", "#ffffff", "#e9ebef", "#15171a", "#6b7079", "#dcdfe4", accent,
                  "#ffffff", press);
    s.contact = make("white_contact", "#f7f7f9", "#ffffff", "#eceef2", "#15171a", "#6b7079", "#dfe1e6",
                     accent, "#ffffff", press);
    s.editor = make("white_editor", "#f2f3f6", "#ffffff", "#e6e8ec", "#17191c", "#666b74", "#d6d9de", accent,
                    "#ffffff", press);
    s.homescreen = make("white_homescreen", "#ffffff", "#f2f2f7", "#e5e5ea", "#111114", "#3c3c43", "#d1d1d6",
                        accent, "#ffffff", press);
    s.keyboard = make("white_keyboard", "#d2d5db", "#ffffff", "#abb0ba", "#111114", "#50545c", "#c1c4ca",
                      accent, "#ffffff", rgb("#e3e5e9"));
    s.keyboardModern = make("white_keyboardModern", "#e7e9ed", "#ffffff", "#c9cdd4", "#15171a", "#5c6068",
                            "#d3d6db", accent, "#ffffff", rgb("#d9dce1"));
    s.lockscreen = make("white_lockscreen", "#ffffff", "#f2f2f7", "#e5e5ea", "#111114", "#3c3c43", "#d1d1d6",
                        accent, "#ffffff", press);
    s.navigation = make("white_navigation", "#ffffff", "#ffffff", "#f2f2f7", "#111114", "#3c3c43", "#d1d1d6",
                        accent, "#ffffff", press);
    s.notification = make("white_notification", "#ffffff", "#fbfbfd", "#eef0f3", "#15171a", "#5f646c",
                          "#dcdfe4", accent, "#ffffff", press);
    s.phone = make("white_phone", "#f7f7f9", "#ffffff", "#eceef2", "#15171a", "#6b7079", "#dfe1e6", accent,
                   "#ffffff", press);
    s.statusbar = make("white_statusbar", "#ffffff", "#ffffff", "#f2f2f7", "#111114", "#2c2c30", "#d1d1d6",
                       accent, "#ffffff", press);
    return s;
}

} // namespace

namespace skins {
const SkinSet& black()
{
    // A local static is made at the first call, even if that comes from another file's static
    // initialisation, and the reference stays valid until the program ends.
    static const SkinSet set = blackSet();
    return set;
}
const SkinSet& white()
{
    static const SkinSet set = whiteSet();
    return set;
}
} // namespace skins
