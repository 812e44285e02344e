#pragma once

#include "host/text/StyledText.h"

#include <QGlyphRun>
#include <QTextLayout>

#include <deque>

namespace Quorvane {

struct TextSettings {
    float fontSize = 36;
    int weight = QFont::Normal;
    bool italic = false;
    HorizontalAlignment alignment = HorizontalAlignment::Left;
    bool wraps = true;
    /// Added between lines, in hundredths of the font size.
    float lineSpacing = 0;

    bool operator==(const TextSettings&) const = default;
};

/// Styled text, shaped and broken into lines by Qt. Pixels count from its upper left corner, and y points down.
/// It holds fonts, so it must stay on the thread that made it.
///
/// All text is shaped at one size and then scaled: Qt loads a font anew for each size, which takes longer than
/// laying out a page.
class TextLayout {
public:
    /// The part of a line that some characters take.
    struct Span {
        QRectF rect;
        qreal baseline = 0;
    };

    /// Without a width, every paragraph is one line.
    TextLayout(const StyledText& text, const TextSettings& settings, std::optional<float> width);

    /// Of the text itself, which may be narrower or wider than it was asked to be.
    QSizeF Size() const { return _size * _scale; }
    /// Whether a word was too long for a line.
    bool BreaksWords() const;
    float FontSizeOf(const TextStyle& style) const;

    std::vector<Span> Spans(int start, int length) const;
    /// Their fonts and positions are still to be multiplied by GlyphScale().
    QList<QGlyphRun> Glyphs(int start, int length) const;
    qreal GlyphScale() const { return _scale; }

private:
    struct Paragraph {
        int start = 0;
        /// Where in the text a tab was put in, to reach an indent that starts inside a line.
        std::vector<int> tabs;
        QTextLayout layout;

        int ToLayout(int position) const;
        int ToText(int position) const;
    };

    void Shape(Paragraph& paragraph, const StyledText& text, int end);
    void BreakLines(Paragraph& paragraph, const StyledText& text);
    QFont FontOf(const TextRun& run) const;
    qreal IndentOf(const TextStyle& style) const;
    /// Calls `visit(layout, from, length)` for each paragraph's part of the range.
    void ForEachParagraph(int start, int length, auto visit) const;

    TextSettings _settings;
    std::optional<float> _width;
    qreal _scale;
    std::deque<Paragraph> _paragraphs;
    QSizeF _size{0, 0};
};

}
