#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace Quorvane {

/// Left and Right mean the start and the end of a line, so they swap in a right-to-left paragraph.
/// Flush also stretches a paragraph's last line, which Justified does not.
enum class HorizontalAlignment { Left, Center, Right, Justified, Flush };

/// From "left", "center", "middle", "right", "justified", "flush", "geo" or "geoaligned", in any case.
std::optional<HorizontalAlignment> ParseHorizontalAlignment(QStringView keyword);

/// A sum of parts that count from different things.
struct TextLength {
    /// Of the font size for a size, of the width for an indent.
    float share = 0;
    float ems = 0;
    float pixels = 0;

    float Resolve(float whole, float fontSize) const { return share * whole + ems * fontSize + pixels; }
    bool operator==(const TextLength&) const = default;
};

/// What tags say about a stretch of text. Where they say nothing, the component's own settings hold.
struct TextStyle {
    std::optional<QColor> color;
    TextLength size{.share = 1};
    std::optional<int> weight;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    std::optional<HorizontalAlignment> alignment;
    TextLength indent;
    float lineHeight = 1;

    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    int start = 0;
    int length = 0;
    TextStyle style;
    /// Not empty for a run of one character that stands for an inline picture.
    QString sprite;
    std::optional<QColor> spriteColor;

    int End() const { return start + length; }
    bool operator==(const TextRun&) const = default;
};

struct TextLink {
    QString id;
    /// As it is shown, without tags.
    QString text;
    /// Counted in the shown text.
    int start = 0;

    bool operator==(const TextLink&) const = default;
};

/// Text as it is shown. The runs cover it in order, without gaps, and its only line break is '\n'.
struct StyledText {
    QString text;
    std::vector<TextRun> runs;
    std::vector<TextLink> links;

    /// One that has no tags, whatever it looks like.
    static StyledText Plain(QStringView text);

    void Append(QStringView more, const TextStyle& style);
    void AppendSprite(const QString& name, std::optional<QColor> color, const TextStyle& style);
    /// The first run that ends after `position`, or else the last. There must be one.
    std::vector<TextRun>::const_iterator RunAt(int position) const;
    /// At most `length` characters, followed by an ellipsis.
    StyledText Elided(int length) const;

    bool operator==(const StyledText&) const = default;
};

}
