// The words on the notification cards: the preview line, cut after 30 characters without ever
// splitting a tag or a character of two units, and the lengths of voice messages.

#include "Scripts/Home/NotificationTexts.h"
#include "Scripts/Core/EmojiSheet.h"

#include <gtest/gtest.h>

namespace {
ChatMessage said(const char* style, const QString& text, int seconds = 0)
{
    ChatMessage m;
    m.state = QStringLiteral("in");
    m.style = QString::fromLatin1(style);
    m.message = text;
    m.time = seconds;
    return m;
}
QString letters(int count)
{
    return QString(count, QLatin1Char('a'));
}
} // namespace

TEST(NotificationTexts, PreviewIsCutAfterThirtyCharactersKeepingTagsAndPairsWhole)
{
    const QString heart = emoji::tag(54);
    const QString heartShown = emoji::toDisplay(heart);
    const QString face = QString::fromUtf8("\U0001F600"); // two 16-bit units, typed as they are
    struct Case {
        QString text, shown;
    };
    const Case cases[] = {
        {letters(29), letters(29)},
        {letters(30), letters(30) + QStringLiteral("...")},
        {letters(31), letters(30) + QStringLiteral("...")},
        // A tag is one character: 28 letters and a tag are 29, shown whole and as the emoji.
        {letters(28) + heart, letters(28) + heartShown},
        // The 30th character is a tag: it stays whole before the dots.
        {letters(29) + heart + letters(5), letters(29) + heartShown + QStringLiteral("...")},
        // A tag right after the cut is left out whole, never shown as raw markup.
        {letters(30) + heart, letters(30) + QStringLiteral("...")},
        {letters(29) + face + QStringLiteral("b"), letters(29) + face + QStringLiteral("...")},
        {letters(28) + face, letters(28) + face},
    };
    for (const Case& c : cases)
        EXPECT_EQ(notes::preview(said("text", c.text)), c.shown) << c.text.toStdString();
}

TEST(NotificationTexts, PreviewOfEachKindOfMessage)
{
    EXPECT_EQ(notes::preview(said("voice", QStringLiteral("VOICEMESSAGE"), 75)),
              QStringLiteral("Sprachnachricht (01:15)"));
    EXPECT_EQ(notes::preview(said("picture", QStringLiteral("PICTURE"))), QStringLiteral("Bild"));
    EXPECT_EQ(notes::preview(said("pictureBundle", QStringLiteral("a.png;b.png"))), QStringLiteral("Bild"));
}

TEST(NotificationTexts, VoiceLengthsUpToThreeMinutes)
{
    const std::pair<int, const char*> cases[] = {{0, "00:00"},   {5, "00:05"},   {59, "00:59"},
                                                 {60, "01:00"},  {75, "01:15"},  {130, "02:10"},
                                                 {179, "02:59"}, {180, "03:00"}, {181, "00:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(notes::calculateStringTime(seconds), QLatin1String(text)) << seconds;
}

TEST(NotificationTexts, TitlesAndTheMissedCallBox)
{
    EXPECT_EQ(notes::chatTitle(1, QStringLiteral("Mara")), QStringLiteral("Mara"));
    EXPECT_EQ(notes::chatTitle(2, QStringLiteral("Mara")), QStringLiteral("Neue Nachrichten (2)"));
    EXPECT_EQ(notes::callTitle(1), QStringLiteral("Entgangener Anruf"));
    EXPECT_EQ(notes::callTitle(3), QStringLiteral("Entgangene Anrufe (3)"));
    const QStringList names{QStringLiteral("Mara"), QStringLiteral("Jonas")};
    const QStringList numbers{QStringLiteral("0151 1"), QStringLiteral("0151 2")};
    EXPECT_EQ(notes::missedCallLines(1, names, numbers),
              (QStringList{QStringLiteral("1 Verpasster Anruf"), QStringLiteral("Jonas"),
                           QStringLiteral("0151 2")}));
    EXPECT_EQ(notes::missedCallLines(3, names, numbers),
              (QStringList{QStringLiteral("3 Verpasste Anrufe"), QStringLiteral("Jonas"),
                           QStringLiteral("+ 2 weitere")}));
}
