/*
 * Builds and cuts the text and its runs together, so that the runs go on covering the text in
 * order and without gaps. Both ways of appending start a run at the current end of the text before
 * they add to it.
 */
#include "host/text/StyledText.h"

#include <algorithm>

namespace Quorvane {

std::optional<HorizontalAlignment> ParseHorizontalAlignment(QStringView keyword)
{
    using enum HorizontalAlignment;
    static constexpr std::pair<QStringView, HorizontalAlignment> keywords[] = {{u"left", Left}, {u"center", Center},
        {u"middle", Center}, {u"geo", Center}, {u"geoaligned", Center}, {u"right", Right}, {u"justified", Justified},
        {u"flush", Flush}};
    for (const auto& [name, alignment] : keywords) {
        if (keyword.compare(name, Qt::CaseInsensitive) == 0)
            return alignment;
    }
    return std::nullopt;
}

StyledText StyledText::Plain(QStringView text)
{
    StyledText plain;
    plain.Append(text, {});
    return plain;
}

void StyledText::Append(QStringView more, const TextStyle& style)
{
    if (more.isEmpty())
        return;
    if (runs.empty() || runs.back().style != style || !runs.back().sprite.isEmpty())
        runs.push_back({.start = static_cast<int>(text.size()), .style = style});
    // The pair "\r\n" must go first, or it would become two breaks. The run's length is taken
    // afterwards, because this can shorten the text: "a\r\nb" adds three characters, not four.
    text += more.toString()
                .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                .replace('\r', '\n')
                .replace(QChar::LineSeparator, '\n')
                .replace(QChar::ParagraphSeparator, '\n');
    runs.back().length = static_cast<int>(text.size()) - runs.back().start;
}

void StyledText::AppendSprite(const QString& name, std::optional<QColor> color, const TextStyle& style)
{
    runs.push_back({static_cast<int>(text.size()), 1, style, name, color});
    text += QChar::ObjectReplacementCharacter;
}

std::vector<TextRun>::const_iterator StyledText::RunAt(int position) const
{
    // The last run is left out of the search, so a position beyond all the others falls to it.
    // With runs that end at 3, 5 and 9, position 3 gives the second and position 20 the third.
    return std::ranges::upper_bound(runs.begin(), runs.end() - 1, position, {}, &TextRun::End);
}

StyledText StyledText::Elided(int length) const
{
    // Drops spaces before the ellipsis and never keeps half of a surrogate pair. `length` must not
    // exceed the text's own.
    while (length > 0 && (text[length - 1].isSpace() || text[length - 1].isHighSurrogate()))
        --length;
    StyledText elided{.text = text.left(length)};
    for (TextRun run : runs) {
        run.length = std::min(run.length, length - run.start);
        if (run.length > 0)
            elided.runs.push_back(run);
    }
    elided.Append(u"…", elided.runs.empty() ? TextStyle() : elided.runs.back().style);
    return elided;
}

}
