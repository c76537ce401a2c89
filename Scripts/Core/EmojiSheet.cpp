/*
 * Converts message text between its stored form, where an emoji is a numbered tag, and the
 * characters a reader sees and edits. toDisplay() looks a tag's number up in the sheet, and
 * toTags() searches the sheet for glyphs to turn them back into tags. A number the sheet lacks
 * travels through the edited text as a placeholder holding its digits. The glyph list and the tag
 * pattern are built on first use and then kept.
 */
#include "Scripts/Core/EmojiSheet.h"

#include <QRegularExpression>

#include <array>
#include <string_view>

namespace emoji {
namespace {

// The sheet's order is the index a stored tag names, so entries are only ever added at the end.
constexpr std::array<std::u32string_view, 98> sheet = {
    // Smileys
    U"\U0001F600", U"\U0001F603", U"\U0001F604", U"\U0001F601", U"\U0001F606", U"\U0001F605", U"\U0001F602",
    U"\U0001F923", U"\U0001F60A", U"\U0001F607", U"\U0001F642", U"\U0001F609", U"\U0001F60D", U"\U0001F970",
    U"\U0001F618", U"\U0001F60B", U"\U0001F61C", U"\U0001F92A", U"\U0001F914", U"\U0001F917", U"\U0001F92B",
    U"\U0001F610", U"\U0001F60F", U"\U0001F612", U"\U0001F644", U"\U0001F62C", U"\U0001F60C", U"\U0001F614",
    U"\U0001F634", U"\U0001F637", U"\U0001F60E", U"\U0001F913", U"\U0001F615", U"\U0001F62E", U"\U0001F633",
    U"\U0001F97A", U"\U0001F622", U"\U0001F62D", U"\U0001F631", U"\U0001F621", U"\U0001F92F", U"\U0001F973",
    // Gestures
    U"\U0001F44D", U"\U0001F44E", U"\U0001F44C", U"\U0001F44F", U"\U0001F64C", U"\U0001F64F", U"\U0001F4AA",
    U"\U0001F44B", U"\U0001F91D", U"\U0001F91E", U"\U0001F919", U"\U0001F449",
    // Hearts
    U"\u2764\uFE0F", U"\U0001F9E1", U"\U0001F49B", U"\U0001F49A", U"\U0001F499", U"\U0001F49C", U"\U0001F5A4",
    U"\U0001F494", U"\U0001F495", U"\U0001F496",
    // Food and drink
    U"\U0001F355", U"\U0001F354", U"\U0001F35F", U"\U0001F363", U"\U0001F370", U"\U0001F382", U"\U0001F36B",
    U"\U0001F353", U"\U0001F37A", U"\U0001F377", U"\u2615",
    // Animals
    U"\U0001F436", U"\U0001F431", U"\U0001F430", U"\U0001F98A", U"\U0001F43B", U"\U0001F43C", U"\U0001F981",
    U"\U0001F437", U"\U0001F984", U"\U0001F648",
    // Objects and nature
    U"\U0001F389", U"\U0001F381", U"\U0001F388", U"\U0001F525", U"\u2728", U"\u2B50", U"\U0001F4AF",
    U"\U0001F339", U"\U0001F308", U"\u26BD", U"\U0001F4F1", U"\U0001F3B5", U"\U0001F4A4"};

// The placeholder carries the tag's digits as invisible tag characters, closed by a cancel tag,
// so that it converts back to the very tag it stands for.
constexpr char32_t placeholder = U'\u25A1';
constexpr char32_t tagDigitZero = U'\U000E0030';
constexpr char32_t cancelTag = U'\U000E007F';

QString fromCodePoints(std::u32string_view points)
{
    return QString::fromUcs4(points.data(), qsizetype(points.size()));
}

const QStringList& sheetGlyphs()
{
    static const QStringList list = [] {
        QStringList l;
        for (std::u32string_view points : sheet)
            l << fromCodePoints(points);
        return l;
    }();
    return list;
}

// For "120" the result is the square, U+E0031, U+E0032, U+E0030 and the cancel tag. The digits are
// carried over one by one, never parsed, so leading zeros and numbers too long for an int survive.
QString placeholderFor(QStringView digits)
{
    std::u32string points(1, placeholder);
    for (QChar digit : digits)
        points += char32_t(tagDigitZero + char32_t(digit.unicode() - u'0'));
    points += cancelTag;
    return fromCodePoints(points);
}

bool isTagCharacter(char32_t c)
{
    return (c >= tagDigitZero && c <= tagDigitZero + 9) || c == cancelTag;
}

} // namespace

// tag() and toTags() spell out this same form themselves, so a change to it has to be made in all
// three, or written tags stop matching.
const QRegularExpression& tagPattern()
{
    static const QRegularExpression pattern(QStringLiteral("<sprite index=\"(\\d+)\">"));
    return pattern;
}

int count()
{
    return int(sheet.size());
}

QString glyph(int index)
{
    return index >= 0 && index < count() ? sheetGlyphs()[index] : placeholderFor(QString::number(index));
}

QString tag(int index)
{
    return QStringLiteral("<sprite index=\"%1\">").arg(index);
}

QStringList glyphs()
{
    return sheetGlyphs();
}

QString toDisplay(const QString& tagged)
{
    QString out;
    qsizetype done = 0;
    // `done` is the end of the last tag handled. In `Hi <sprite index="4">!` the tag starts at 3,
    // so "Hi " is copied first, then the glyph; `done` becomes 21 and the "!" is copied after the
    // loop.
    for (auto it = tagPattern().globalMatch(tagged); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        out += QStringView(tagged).mid(done, match.capturedStart() - done);
        bool ok = false;
        const int index = match.capturedView(1).toInt(&ok);
        // A number too large for an int leaves `ok` false and takes the placeholder with its
        // digits intact. A negative index cannot occur, as the pattern captures digits only.
        out += ok && index < count() ? sheetGlyphs()[index] : placeholderFor(match.capturedView(1));
        done = match.capturedEnd();
    }
    out += QStringView(tagged).mid(done);
    return out;
}

QString toTags(const QString& displayed)
{
    // In UTF-32 each code point is one element, so `i` cannot land between the halves of a
    // surrogate pair.
    const std::u32string points = displayed.toStdU32String();
    QString out;
    std::size_t i = 0;
    while (i < points.size()) {
        // A plain square with no tag character after it is not a placeholder and passes through as
        // ordinary text.
        if (points[i] == placeholder && i + 1 < points.size() && isTagCharacter(points[i + 1])) {
            QString digits;
            for (++i; i < points.size() && points[i] != cancelTag && isTagCharacter(points[i]); ++i)
                digits += QChar(u'0' + char16_t(points[i] - tagDigitZero));
            if (i < points.size() && points[i] == cancelTag)
                ++i;
            out += QStringLiteral("<sprite index=\"%1\">").arg(digits);
            continue;
        }
        // The longest glyph of the sheet that starts here.
        int best = -1;
        // Length decides, not sheet order, so a glyph that begins with a shorter one is still
        // taken whole. Near the end of the text substr() returns fewer code points, and a glyph
        // that does not fit compares unequal.
        std::size_t bestLength = 0;
        for (int k = 0; k < count(); ++k) {
            const std::u32string_view g = sheet[std::size_t(k)];
            if (g.size() > bestLength && std::u32string_view(points).substr(i, g.size()) == g) {
                best = k;
                bestLength = g.size();
            }
        }
        if (best >= 0) {
            out += tag(best);
            i += bestLength;
        } else {
            // A stray tag character, left by deleting a placeholder, stands for nothing.
            if (!isTagCharacter(points[i]))
                out += fromCodePoints(std::u32string_view(points).substr(i, 1));
            ++i;
        }
    }
    return out;
}

} // namespace emoji
