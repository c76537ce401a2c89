/*
 * Builds the list of apps once and hands out the same one on every call. The home screen keeps
 * pointers to its entries and compares them to recognise an app, so the list must not change after
 * it is built. Each optional app carries a pointer to its switch in MainFields, which is read
 * against the current state, so the table itself holds no state.
 */
#include "Scripts/Home/AppTable.h"

namespace apps {

namespace {
// One char16_t is enough because the codes in the table all lie below 0x10000; a higher one would
// need a surrogate pair.
QString glyph(char16_t codePoint)
{
    return QString(QChar(codePoint));
}

// The label is decoded as UTF-8, so it may hold umlauts. An app without a badge argument shows no
// counter.
AppEntry entry(const char* name, const char* label, const char* top, const char* bottom, char16_t code,
               bool MainFields::*toggle, AppEntry::Badge badge = AppEntry::Badge::None)
{
    return {name, QString::fromUtf8(label), QColor(top), QColor(bottom), glyph(code), toggle, badge};
}
} // namespace

const std::vector<AppEntry>& table()
{
    using B = AppEntry::Badge;
    using M = MainFields;
    // The order decides the places: the entries with a null toggle take the bottom row's columns 0
    // to 3, and the others fill the rows above in this order, leaving out those switched off.
    static const std::vector<AppEntry> entries = {
        entry("ABPhone", "Telefon", "#5fe07a", "#22a447", 0xe0cd, nullptr, B::Calls),
        entry("ABContacts", "Kontakte", "#ffb74d", "#f57c00", 0xe7fd, nullptr),
        entry("ABChat", "Nachrichten", "#5ab2ff", "#1769e0", 0xe0ca, nullptr, B::Messages),
        entry("ABSettings", "Einstellungen", "#9aa3ad", "#5d6670", 0xe8b8, nullptr),
        entry("ABInternet", "Internet", "#4fc3f7", "#0277bd", 0xe80b, &M::ABInternetToggle),
        entry("ABCalendar", "Kalender", "#ff7a6b", "#e53935", 0xe935, &M::ABCalendarToggle),
        entry("ABCamera", "Kamera", "#5c6670", "#2b3036", 0xe412, &M::ABCameraToggle),
        entry("ABGallery", "Galerie", "#f48fb1", "#c2185b", 0xe413, &M::ABGalleryToggle),
        entry("ABRetro", "Retro", "#b388ff", "#6a1b9a", 0xe338, &M::ABRetroToggle),
        entry("ABClock", "Uhr", "#3d4450", "#15181d", 0xe855, &M::ABClockToggle),
        entry("ABDating1", "Herzklopfen", "#ff6f91", "#d81b60", 0xe87d, &M::ABDating1Toggle),
        entry("ABDating2", "Funke", "#ffa24c", "#ef4b2d", 0xef55, &M::ABDating2Toggle),
        entry("ABFinance", "Finanzen", "#4db6ac", "#00695c", 0xe2eb, &M::ABFinanceToggle),
        entry("ABMusic", "Musik", "#ff5f7e", "#a3123a", 0xe405, &M::ABMusicToggle),
        entry("ABRadar", "Radar", "#7ee08a", "#2e7d32", 0xf04e, &M::ABRadarToggle),
        entry("ABWeather", "Wetter", "#81d4fa", "#1e88e5", 0xe430, &M::ABWeatherToggle),
        entry("ABSocial1", "Treffpunkt", "#7986cb", "#303f9f", 0xf233, &M::ABSocial1Toggle),
        entry("ABEmail", "E-Mail", "#64b5f6", "#1565c0", 0xe158, &M::ABEmailToggle, B::Mails),
        entry("ABRecorder", "Rekorder", "#ef5350", "#b71c1c", 0xe029, &M::ABRecorderToggle),
    };
    return entries;
}

} // namespace apps
