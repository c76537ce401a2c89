// The emoji sheet and the cuts of message text: a tag, and a character of two 16-bit units, is
// one character that no cut or deletion splits.

#include "Scripts/Core/EmojiSheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QSet>
#include <gtest/gtest.h>

namespace {
// The stored form of an emoji. Indexes outside the sheet, such as 400, are used too.
QString t(int index)
{
    return emoji::tag(index);
}
QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}
} // namespace

// Each emoji must be distinct, because toTags finds the index again from the character alone: two
// equal entries could not both survive the round trip at the end of the loop.
TEST(EmojiSheet, HoldsDistinctCommonEmojiThatTheColourFontDraws)
{
    ASSERT_GE(emoji::count(), 64);
    const QFontMetrics colour{QFont(QStringLiteral("Noto Color Emoji"))};
    QSet<QString> seen;
    for (int i = 0; i < emoji::count(); ++i) {
        const QString g = emoji::glyph(i);
        EXPECT_FALSE(seen.contains(g)) << "index " << i << " repeats an earlier emoji";
        seen.insert(g);
        // An emoji may consist of several code points, such as U+2764 with the selector U+FE0F,
        // and still has to count as one. The font is asked for the first code point only.
        EXPECT_EQ(emoji::length(g), 1) << "index " << i << " is not one character";
        EXPECT_TRUE(colour.inFontUcs4(g.toUcs4().front())) << "index " << i << " is not in the colour font";
        EXPECT_EQ(emoji::toTags(emoji::toDisplay(t(i))), t(i));
    }
}

TEST(EmojiSheet, TagsShowAsCharactersAndComeBackAfterEditing)
{
    struct Case {
        QString stored;
        QString shown; // null: not checked
        QString back;  // null: the stored text itself
    };
    // Without quotes, digits or the closing bracket, the text is no tag and passes through both
    // directions unchanged.
    const Case cases[] = {
        {u("Hallo ") + t(0) + u(" du"), u("Hallo \U0001F600 du"), {}},
        {t(54) + t(54), u("\u2764\uFE0F\u2764\uFE0F"), {}},
        {u("<sprite index=5>"), u("<sprite index=5>"), {}},
        {u("<sprite index=\"\">"), u("<sprite index=\"\">"), {}},
        {u("a <sprite index=\"2\""), u("a <sprite index=\"2\""), {}},
        // Emoji typed in an editor become tags.
        {u("ok \U0001F44D"), {}, u("ok ") + t(42)},
    };
    for (const Case& c : cases) {
        const QString shown = emoji::toDisplay(c.stored);
        // Null, not merely empty, marks a field as unset; u("") would give an empty string that is
        // not null.
        if (!c.shown.isNull()) {
            EXPECT_EQ(shown, c.shown) << c.stored.toStdString();
        }
        EXPECT_EQ(emoji::toTags(shown), c.back.isNull() ? c.stored : c.back) << c.stored.toStdString();
    }
}

TEST(EmojiSheet, AnIndexOutsideTheSheetShowsASquareAndKeepsItsTag)
{
    // The last number does not fit into a 32-bit int, so its digits can only come back if they are
    // carried along as text.
    for (const QString& digits :
         {QStringLiteral("98"), QStringLiteral("500"), QStringLiteral("99999999999")}) {
        // Put together by hand, since t takes an int.
        const QString stored = u("x <sprite index=\"") + digits + u("\"> y");
        const QString shown = emoji::toDisplay(stored);
        EXPECT_TRUE(shown.startsWith(u("x \u25A1"))) << digits.toStdString();
        EXPECT_FALSE(shown.contains(digits)) << "the digits stay out of sight";
        EXPECT_FALSE(shown.contains(QLatin1Char('<')));
        EXPECT_EQ(emoji::toTags(shown), stored);
    }
    // Deleting the square in an editor leaves its hidden digits behind; they stand for nothing.
    const QString shown = emoji::toDisplay(u("a<sprite index=\"777\">"));
    // Leaves out index 1, the square, so that "a" and the hidden digits remain; toTags has to
    // return "a" alone.
    EXPECT_EQ(emoji::toTags(shown.left(1) + shown.mid(2)), u("a"));
}

TEST(EmojiSheet, CutsCountATagOrATwoUnitCharacterAsOne)
{
    const QString hallo = u("Hallo ") + t(12) + u(" du");
    struct Case {
        QString text;
        int length;
        int cut;
        QString left;
        QString withoutLast;
    };
    // "Hallo " is 6 characters, the tag 1 and " du" 3, which makes 10: a cut at 7 keeps the tag, a
    // cut at 6 ends just before it. A cut beyond the end, such as 5 on a text of 2, returns the
    // whole text. A letter with its combining accent is one character as well.
    const Case cases[] = {
        {u(""), 0, 3, u(""), u("")},
        {u("abc"), 3, 2, u("ab"), u("ab")},
        {hallo, 10, 7, u("Hallo ") + t(12), u("Hallo ") + t(12) + u(" d")},
        {hallo, 10, 6, u("Hallo "), u("Hallo ") + t(12) + u(" d")},
        {u("ab") + t(3), 3, 3, u("ab") + t(3), u("ab")},
        {t(3) + t(400), 2, 1, t(3), t(3)},
        {u("\U0001F600\U0001F600x"), 3, 1, u("\U0001F600"), u("\U0001F600\U0001F600")},
        {u("a\U0001F44D"), 2, 5, u("a\U0001F44D"), u("a")},
        {u("e\u0301t\u2764\uFE0F"), 3, 1, u("e\u0301"), u("e\u0301t")},
        // A tag's look-alike is plain characters.
        {u("<sprite index=\"1\""), 17, 1, u("<"), u("<sprite index=\"1")},
        // A mark behind a tag does not reach into it.
        {t(1) + u("\u0301"), 2, 1, t(1), t(1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(emoji::length(c.text), c.length) << c.text.toStdString();
        EXPECT_EQ(emoji::left(c.text, c.cut), c.left) << c.text.toStdString() << " cut at " << c.cut;
        EXPECT_EQ(emoji::withoutLast(c.text), c.withoutLast) << c.text.toStdString();
    }
}

TEST(EmojiSheet, APreviewCutAtThirtyNeverEndsInsideATag)
{
    // In characters this is 28 letters, an emoji, a tag and "tail", 34 in all. A cut at 30
    // therefore ends right behind the tag and one at 29 right before it, although the tag itself
    // is many units long.
    const QString text = QString(28, QLatin1Char('a')) + u("\U0001F600") + t(7) + u("tail");
    EXPECT_EQ(emoji::left(text, 30), QString(28, QLatin1Char('a')) + u("\U0001F600") + t(7));
    EXPECT_EQ(emoji::left(text, 29), QString(28, QLatin1Char('a')) + u("\U0001F600"));
    // Positions for stepAt count 16-bit units, unlike the cuts above: the emoji fills units 28 and
    // 29, the tag starts at 30, and at the end of the text there is no step left.
    EXPECT_EQ(emoji::stepAt(text, 28), 2);
    EXPECT_EQ(emoji::stepAt(text, 30), t(7).size());
    EXPECT_EQ(emoji::stepAt(text, int(text.size())), 0);
}

TEST(EmojiSheet, FindsTagsWhereTheyStart)
{
    const QString text = u("ab") + t(5) + u("c") + t(61);
    EXPECT_FALSE(emoji::tagAt(text, 0));
    ASSERT_TRUE(emoji::tagAt(text, 2));
    EXPECT_EQ(emoji::tagAt(text, 2)->length, t(5).size());
    EXPECT_FALSE(emoji::tagAt(text, 3)) << "not from inside a tag";
    // Position 3 lies inside the first tag, so the search goes on to the second, which starts
    // behind "ab", the first tag and "c".
    ASSERT_TRUE(emoji::firstTagFrom(text, 3));
    EXPECT_EQ(emoji::firstTagFrom(text, 3)->position, 2 + t(5).size() + 1);
    // A start at the end of the text or below zero finds nothing.
    EXPECT_FALSE(emoji::firstTagFrom(text, int(text.size())));
    EXPECT_FALSE(emoji::firstTagFrom(text, -1));
}
