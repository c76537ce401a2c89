// Message text as a row of characters, where a tag or a character of several units is one.

#include "Scripts/Core/EmojiSheet.h"

#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace emoji {

std::optional<TagSpan> tagAt(const QString& text, int position)
{
    const QRegularExpressionMatch match = tagPattern().match(text, position, QRegularExpression::NormalMatch,
                                                             QRegularExpression::AnchorAtOffsetMatchOption);
    if (!match.hasMatch())
        return std::nullopt;
    return TagSpan{int(match.capturedStart()), int(match.capturedLength())};
}

std::optional<TagSpan> firstTagFrom(const QString& text, int position)
{
    if (position < 0 || position > text.size())
        return std::nullopt;
    const QRegularExpressionMatch match = tagPattern().match(text, position);
    if (!match.hasMatch())
        return std::nullopt;
    return TagSpan{int(match.capturedStart()), int(match.capturedLength())};
}

std::vector<int> ends(const QString& text)
{
    std::vector<int> result;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    std::optional<TagSpan> nextTag = firstTagFrom(text, 0);
    int position = 0;
    while (position < text.size()) {
        if (nextTag && nextTag->position == position) {
            position += nextTag->length;
            nextTag = firstTagFrom(text, position);
        } else {
            graphemes.setPosition(position);
            int end = int(graphemes.toNextBoundary());
            if (end <= position)
                end = int(text.size());
            // A character never reaches into the tag behind it.
            position = nextTag ? std::min(end, nextTag->position) : end;
        }
        result.push_back(position);
    }
    return result;
}

int length(const QString& text)
{
    return int(ends(text).size());
}

QString left(const QString& text, int characters)
{
    if (characters <= 0)
        return {};
    const std::vector<int> e = ends(text);
    return characters >= int(e.size()) ? text : text.left(e[std::size_t(characters - 1)]);
}

QString withoutLast(const QString& text)
{
    const std::vector<int> e = ends(text);
    return e.size() < 2 ? QString() : text.left(e[e.size() - 2]);
}

int stepAt(const QString& text, int position)
{
    if (position < 0 || position >= text.size())
        return 0;
    for (int end : ends(text))
        if (end > position)
            return end - position;
    return 0;
}

} // namespace emoji
