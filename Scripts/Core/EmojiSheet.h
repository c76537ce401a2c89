#pragma once
// The phone's emoji sheet and the text rules that go with it. Stored message text writes an emoji
// as a tag, <sprite index="N">; what is drawn is the sheet's character for N, or a white square
// for an index the sheet does not have. Every cut of message text goes through the functions here,
// so that a tag, and a character of two 16-bit units, always counts as one and is never split.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace emoji {

// A tag: <sprite index="N">, with the digits captured.
const QRegularExpression& tagPattern();

// The sheet: index 0 to count() - 1.
int count();
QString glyph(int index);
QString tag(int index);
QStringList glyphs();

// Tags to the characters on show, and back after editing. An index outside the sheet shows the
// placeholder and converts back to its own tag, digits and all.
QString toDisplay(const QString& tagged);
QString toTags(const QString& displayed);

// A tag found in a text: where it starts and how many 16-bit units it takes.
struct TagSpan {
    int position;
    int length;
};
// The tag that begins exactly at `position`, if any.
std::optional<TagSpan> tagAt(const QString& text, int position);
// The first tag at or after `position`, if any.
std::optional<TagSpan> firstTagFrom(const QString& text, int position);

// Message text as a row of characters: a tag is one, a user-perceived character is one, whatever
// its units. `ends(text)[i]` is the unit position just after the character i.
std::vector<int> ends(const QString& text);
int length(const QString& text);
// The first `characters` characters.
QString left(const QString& text, int characters);
// The text without its last character (a whole tag when it ends with one).
QString withoutLast(const QString& text);
// The units of the character that starts at `position`; 0 at the end.
int stepAt(const QString& text, int position);

} // namespace emoji
