/*
 * Shapes styled text with Qt, one QTextLayout for each newline-separated paragraph, all at
 * ShapingSize and multiplied by _scale on the way out. The constructor runs Shape and then
 * BreakLines on a paragraph before it goes on to the next: BreakLines needs the text, tabs and
 * options that Shape set, and the height it adds to _size is where the next line starts. _scale
 * has to be set before either, because fonts, indents and widths are divided by it. Queries take
 * positions in the source text, which ForEachParagraph turns into positions in a paragraph's
 * layout.
 */
#include "host/text/TextLayout.h"

#include "host/text/Fonts.h"

#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace Quorvane {
namespace {

constexpr int ShapingSize = 100;
/// What tags can make of the font size.
constexpr float SmallestShare = 0.1f;
constexpr float LargestShare = 8;
constexpr float LargestIndentShare = 0.8f;
/// Keeps rounding from wrapping a text that was given just the width it asked for.
constexpr float WidthTolerance = 0.25f;
// In shaping units, like the widths and line tops that BreakLines caps with it.
constexpr qreal Unbounded = 8e6;

/// Holds a sprite's place and is never drawn. It has no direction of its own, and it is no white space.
constexpr QChar SpriteStandIn(u'■');
constexpr qreal SpriteEms = 1.25;

// Left and Right trade places for right-to-left text. Flush falls to the default and is justified;
// what sets it apart is the flag that Shape adds.
Qt::Alignment ToQt(HorizontalAlignment alignment, bool rightToLeft)
{
    switch (alignment) {
    case HorizontalAlignment::Left:
        return rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    case HorizontalAlignment::Right:
        return rightToLeft ? Qt::AlignLeft : Qt::AlignRight;
    case HorizontalAlignment::Center:
        return Qt::AlignHCenter;
    default:
        return Qt::AlignJustify;
    }
}

// Looks at where each line after the first begins. If the Unicode rules allow no line break there,
// Qt had to split a word to make it fit.
bool BreaksInsideWord(const QTextLayout& layout)
{
    if (layout.lineCount() < 2)
        return false;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, layout.text());
    for (int index = 1; index < layout.lineCount(); ++index) {
        breaks.setPosition(layout.lineAt(index).textStart());
        if (!breaks.isAtBoundary())
            return true;
    }
    return false;
}

}

// Adds one for each tab put in at or before the position. With start 10 and a tab at 14, position
// 13 becomes 3 and 14 becomes 5; the tab itself sits at 4. The binary search needs `tabs` in
// ascending order, which Shape gives by walking the runs forwards.
int TextLayout::Paragraph::ToLayout(int position) const
{
    return position - start + static_cast<int>(std::ranges::upper_bound(tabs, position) - tabs.begin());
}

int TextLayout::Paragraph::ToText(int position) const
{
    position += start;
    // Each tab is compared with a position already freed of the tabs before it, so the order
    // matters here too. With start 10 and a tab at 14, layout positions 4 and 5 both give 14.
    for (const int tab : tabs)
        position -= tab < position;
    return position;
}

TextLayout::TextLayout(const StyledText& text, const TextSettings& settings, std::optional<float> width)
    : _settings(settings)
    , _width(width)
{
    // Keeps _scale above zero, as other methods divide by it.
    _settings.fontSize = std::max(settings.fontSize, 1.f);
    _scale = qreal(_settings.fontSize) / ShapingSize;
    // Shape reads the first run without a check, so text without runs stops here, with no
    // paragraphs and a size of zero.
    if (text.runs.empty())
        return;
    for (const QStringView line : QStringView(text.text).tokenize(u'\n')) {
        // Built in place, because a QTextLayout can be neither copied nor moved. Empty lines get a
        // paragraph too.
        Paragraph& paragraph = _paragraphs.emplace_back();
        paragraph.start = static_cast<int>(line.begin() - text.text.constData());
        Shape(paragraph, text, paragraph.start + static_cast<int>(line.size()));
        BreakLines(paragraph, text);
    }
    // BreakLines adds the spacing after every line, so the last one's is taken off again.
    _size.rheight() -= _settings.lineSpacing * ShapingSize / 100;
}

bool TextLayout::BreaksWords() const
{
    return std::ranges::any_of(_paragraphs, BreaksInsideWord, &Paragraph::layout);
}

// In the units of the settings, not of shaping. A base of 36 allows 3.6 to 288.
float TextLayout::FontSizeOf(const TextStyle& style) const
{
    const float base = _settings.fontSize;
    return std::clamp(style.size.Resolve(base, base), base * SmallestShare, base * LargestShare);
}

void TextLayout::ForEachParagraph(int start, int length, auto visit) const
{
    const int end = start + length;
    // Finds the first paragraph that starts after `start`; the one before it holds the position.
    // There is none before it when the layout is empty or `start` is negative.
    auto paragraph = std::ranges::upper_bound(_paragraphs, start, {}, &Paragraph::start);
    if (paragraph == _paragraphs.begin())
        return;
    for (--paragraph; paragraph != _paragraphs.end() && paragraph->start < end; ++paragraph) {
        const int from = paragraph->ToLayout(std::max(start, paragraph->start));
        // Measured from the last character, so that a tab put in right at `end` stays out. In
        // "Hello\nWorld", start 4 and length 4 visit (4, 1) and then (0, 2); a range of only the
        // newline visits nothing.
        const int to = std::min<int>(paragraph->ToLayout(end - 1) + 1, paragraph->layout.text().size());
        if (to > from)
            visit(paragraph->layout, from, to - from);
    }
}

std::vector<TextLayout::Span> TextLayout::Spans(int start, int length) const
{
    std::vector<Span> spans;
    ForEachParagraph(start, length, [&](const QTextLayout& layout, int from, int count) {
        const int lastLine = layout.lineForTextPosition(from + count - 1).lineNumber();
        for (int index = layout.lineForTextPosition(from).lineNumber(); index <= lastLine; ++index) {
            const QTextLine line = layout.lineAt(index);
            // A line can give several spans, since a change of font or direction starts a new
            // glyph run. The width comes from the glyphs, the height from the whole line.
            for (const QGlyphRun& glyphs : line.glyphRuns(from, count)) {
                const QRectF bounds = glyphs.boundingRect();
                const QRectF rect(bounds.x(), line.y(), bounds.width(), line.height());
                spans.push_back({{rect.topLeft() * _scale, rect.size() * _scale}, (line.y() + line.ascent()) * _scale});
            }
        }
    });
    return spans;
}

QList<QGlyphRun> TextLayout::Glyphs(int start, int length) const
{
    QList<QGlyphRun> glyphs;
    ForEachParagraph(start, length,
        [&glyphs](const QTextLayout& layout, int from, int count) { glyphs += layout.glyphRuns(from, count); });
    return glyphs;
}

void TextLayout::Shape(Paragraph& paragraph, const StyledText& text, int end)
{
    // This run may have begun in an earlier paragraph, which is why its start is clamped below.
    const auto first = text.RunAt(paragraph.start);
    QString shown;
    QList<QTextLayout::FormatRange> formats;
    QList<qreal> tabStops;
    for (auto run = first; run != text.runs.end() && run->start < end; ++run) {
        const int from = static_cast<int>(shown.size());
        // Only a run indented deeper than the one before it gets a tab. The first run's indent is
        // applied by BreakLines, which moves the whole line, so tab stops are measured from there:
        // indents of 20 and then 50 give a stop at 30.
        if (run != first && IndentOf(run->style) > IndentOf(std::prev(run)->style)) {
            paragraph.tabs.push_back(run->start);
            tabStops.push_back(IndentOf(run->style) - IndentOf(first->style));
            shown += '\t';
        }
        const int start = std::max(run->start, paragraph.start);
        const QStringView part = QStringView(text.text).sliced(start, std::min(run->End(), end) - start);
        shown += run->sprite.isEmpty() ? part : QStringView(&SpriteStandIn, part.size());
        // The first run's font becomes the layout's own, so only later runs need a format. Its
        // range starts at `from` and so includes the tab.
        if (run != first) {
            formats.push_back({from, static_cast<int>(shown.size()) - from, {}});
            formats.back().format.setFont(FontOf(*run));
        }
    }

    const HorizontalAlignment alignment = first->style.alignment.value_or(_settings.alignment);
    const bool rightToLeft = shown.isRightToLeft();
    // Without a width the line is Unbounded wide, and any other alignment would push the text far
    // from the origin.
    QTextOption option(_width ? ToQt(alignment, rightToLeft) : Qt::AlignLeft);
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(_width && _settings.wraps ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    option.setTabStopDistance(ShapingSize);
    option.setTabArray(tabStops);

    QTextLayout& layout = paragraph.layout;
    layout.setText(shown);
    layout.setFont(FontOf(*first));
    layout.setFormats(formats);
    layout.setTextOption(option);
    // Qt would otherwise drop the shaping data after endLayout(), and later glyph queries would
    // have to shape again.
    layout.setCacheEnabled(true);
    // Stretches the last line too, which plain justification leaves alone.
    if (_width && alignment == HorizontalAlignment::Flush)
        layout.setFlags(Qt::TextJustificationForced);
}

void TextLayout::BreakLines(Paragraph& paragraph, const StyledText& text)
{
    QTextLayout& layout = paragraph.layout;
    const bool rightToLeft = layout.textOption().textDirection() == Qt::RightToLeft;
    // A width of 180 at font size 36 becomes 180.25 / 0.36, about 500.7 shaping units.
    const qreal width = _width ? std::min((*_width + WidthTolerance) / _scale, Unbounded) : Unbounded;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // The run in which a line starts decides the indent and line height of that whole line.
        const TextStyle& style = text.RunAt(paragraph.ToText(line.textStart()))->style;
        const qreal indent = IndentOf(style);
        line.setLineWidth(width - indent);
        const qreal height = line.height() * style.lineHeight;
        // Qt's coordinates overflow far beyond anything that can be scrolled to.
        const qreal top = std::min(_size.height() + (height - line.height()) / 2, Unbounded);
        // For right-to-left text the narrower line stays at 0, which leaves the indent free on the
        // right.
        line.setPosition({rightToLeft ? 0 : indent, top});
        _size.setWidth(std::max(_size.width(), indent + line.naturalTextWidth()));
        _size.rheight() += height + _settings.lineSpacing * ShapingSize / 100;
    }
    layout.endLayout();
}

QFont TextLayout::FontOf(const TextRun& run) const
{
    const TextStyle& style = run.style;
    // Back to shaping units: 72 within a base size of 36 gives 200.
    const int size = qRound(FontSizeOf(style) / _scale);
    if (run.sprite.isEmpty()) {
        // Bold wins over a weight in the style, which wins over the settings.
        const int weight = style.bold ? QFont::Bold : style.weight.value_or(_settings.weight);
        QFont font = Fonts::Get(size, weight, style.italic || _settings.italic);
        // Said aloud, or it would be inherited from a sprite at the start of the paragraph.
        font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        return font;
    }
    QFont font = Fonts::Get(size);
    // Letter spacing makes up the difference to SpriteEms, whatever the font's own glyph measures.
    // At size 100, a glyph that advances 60 gets 65 more, 125 in all.
    font.setLetterSpacing(
        QFont::AbsoluteSpacing, SpriteEms * size - QFontMetricsF(font).horizontalAdvance(SpriteStandIn));
    return font;
}

qreal TextLayout::IndentOf(const TextStyle& style) const
{
    const float indent = style.indent.Resolve(_width.value_or(0), _settings.fontSize);
    // Leaves at least a fifth of the width for text, so BreakLines never sets a negative line
    // width. A negative indent counts as none. With width 200 the most is 160, before the division
    // into shaping units.
    return std::max(_width ? std::min(indent, *_width * LargestIndentShare) : indent, 0.f) / _scale;
}

}
