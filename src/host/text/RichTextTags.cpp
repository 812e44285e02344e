/*
 * Turns tagged text into a StyledText in one pass from left to right. The parser adds each stretch
 * between tags in the style then in force, and a tag it accepts can change that style, add a
 * character, start or end a link, or switch literal mode. Tags that set a style come from a table,
 * and a tag's index there also picks the stack of styles to return to when it is closed.
 */
#include "host/text/RichTextTags.h"

#include "host/text/InlineSprites.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace Quorvane::RichTextTags {
namespace {

/// Bounds the search for a tag's end, so that parsing takes linear time.
constexpr int MaxTagLength = 512;
constexpr float MaxNumber = 10'000;

bool Is(QStringView text, QStringView name)
{
    return text.compare(name, Qt::CaseInsensitive) == 0;
}

QStringView Unquoted(QStringView value)
{
    const bool quoted = value.size() > 1 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return quoted ? value.sliced(1, value.size() - 2) : value;
}

std::optional<QColor> ParseColor(QStringView value)
{
    // Of nine characters the last two move to the front, so "#11223344" becomes "#44112233". Names
    // such as "red" go to Qt unchanged.
    QString name = value.toString();
    // Qt wants the alpha first.
    if (name.startsWith('#') && name.size() == 9)
        name = '#' + name.right(2) + name.sliced(1, 6);
    const QColor color = QColor::fromString(name);
    return color.isValid() ? std::optional(color) : std::nullopt;
}

std::optional<TextLength> ParseLength(QStringView value)
{
    const int unitLength = value.endsWith('%') ? 1 : value.endsWith(u"em") || value.endsWith(u"px") ? 2 : 0;
    bool isNumber = false;
    const float number = value.chopped(unitLength).toFloat(&isNumber);
    // Negated because a comparison with NaN is false: "nan" is refused along with infinity and
    // numbers beyond the limit.
    if (!isNumber || !(std::abs(number) <= MaxNumber))
        return std::nullopt;
    if (value.endsWith('%'))
        return TextLength{.share = number / 100};
    return value.endsWith(u"em") ? TextLength{.ems = number} : TextLength{.pixels = number};
}

// A sign makes the size relative by adding a share of 1: "+8" is the full size plus 8 pixels, and
// "-20%" a share of 0.8.
std::optional<TextLength> ParseSize(QStringView value)
{
    auto size = ParseLength(value);
    if (size && (value.startsWith('+') || value.startsWith('-')))
        size->share += 1;
    return size;
}

// The result is a plain factor: "80%" gives 0.8 and "1.5em" gives 1.5. Pixels other than 0 are
// refused.
std::optional<float> ParseLineHeight(QStringView value)
{
    const auto height = ParseLength(value);
    return height && height->pixels == 0 ? std::optional(std::clamp(height->Resolve(1, 1), 0.f, 10.f)) : std::nullopt;
}

std::optional<int> ParseWeight(QStringView fontName)
{
    // The first match wins, so SemiBold must stand before Bold, which it contains. Otherwise "Sans
    // SemiBold" would give 700 instead of 600.
    static constexpr std::pair<QStringView, int> weights[] = {
        {u"Light", 300}, {u"Regular", 400}, {u"Medium", 500}, {u"SemiBold", 600}, {u"Bold", 700}};
    for (const auto& [name, weight] : weights) {
        if (fontName.contains(name, Qt::CaseInsensitive))
            return weight;
    }
    return std::nullopt;
}

std::optional<bool> ParseSwitch(QStringView value)
{
    return value.isEmpty() ? std::optional(true) : std::nullopt;
}

/// A tag that sets one member of the style until it is closed. Such tags need not nest.
struct StyleTag {
    QStringView name;
    bool (*open)(TextStyle& style, QStringView value);
    void (*close)(TextStyle& style, const TextStyle& before);
};

// The lambdas capture nothing, since member and parser are template arguments, and so convert to
// plain function pointers. Closing restores this one member alone, which lets tags overlap: if
// bold is closed while a later italic is open, italic stays on.
template <auto member, auto parse>
constexpr StyleTag Sets(QStringView name)
{
    return {name,
        [](TextStyle& style, QStringView value) {
            const auto parsed = parse(value);
            if (parsed)
                style.*member = *parsed;
            return parsed.has_value();
        },
        [](TextStyle& style, const TextStyle& before) { style.*member = before.*member; }};
}

constexpr std::array StyleTags{
    Sets<&TextStyle::bold, ParseSwitch>(u"b"),
    Sets<&TextStyle::italic, ParseSwitch>(u"i"),
    Sets<&TextStyle::underline, ParseSwitch>(u"u"),
    Sets<&TextStyle::strikethrough, ParseSwitch>(u"s"),
    Sets<&TextStyle::color, ParseColor>(u"color"),
    Sets<&TextStyle::size, ParseSize>(u"size"),
    Sets<&TextStyle::weight, ParseWeight>(u"font"),
    Sets<&TextStyle::alignment, ParseHorizontalAlignment>(u"align"),
    Sets<&TextStyle::indent, ParseLength>(u"indent"),
    Sets<&TextStyle::lineHeight, ParseLineHeight>(u"line-height"),
};

class Parser {
public:
    StyledText Parse(QStringView source)
    {
        qsizetype shown = 0;
        for (qsizetype at = source.indexOf('<'); at >= 0; at = source.indexOf('<', at + 1)) {
            const QStringView rest = source.mid(at + 1, MaxTagLength);
            const auto end = std::ranges::find_if(rest, [](QChar next) { return next == '<' || next == '>'; });
            // Another '<' before any '>' means that this one opens no tag. It stays in the pending
            // stretch, since `shown` has not moved.
            if (end == rest.end() || *end != '>')
                continue;
            const QStringView tag(rest.begin(), end);
            // Added before the tag is applied, while the style that belongs to this stretch is
            // still in force.
            _result.Append(source.sliced(shown, at - shown), _style);
            // An accepted tag is skipped with both brackets: for the tag "b" found at 1, `shown`
            // becomes 1 + 1 + 2 = 4. A refused one leaves `shown` at its '<', so it is added as
            // text with the next stretch.
            shown = Apply(tag) ? at + tag.size() + 2 : at;
        }
        _result.Append(source.sliced(shown), _style);
        EndLink();
        return std::move(_result);
    }

private:
    /// False when it is no tag.
    bool Apply(QStringView tag)
    {
        // In literal mode everything but the closing noparse tag is reported as no tag, and so is
        // shown.
        if (_literal) {
            _literal = !Is(tag, u"/noparse");
            return !_literal;
        }
        if (tag.startsWith('/'))
            return Close(tag.sliced(1));
        if (tag.startsWith('#'))
            return Open(u"color", tag);
        // Must come before the split at '=', since a sprite's attributes contain that sign too.
        if (tag.startsWith(u"sprite ", Qt::CaseInsensitive))
            return AddSprite(tag);
        const qsizetype equals = tag.indexOf('=');
        return equals < 0 ? Open(tag, {}) : Open(tag.first(equals), Unquoted(tag.sliced(equals + 1)));
    }

    bool Open(QStringView name, QStringView value)
    {
        if (const auto index = FindStyleTag(name)) {
            const TextStyle before = _style;
            if (!StyleTags[*index].open(_style, value))
                return false;
            // Pushed only once the value is accepted, so that a refused tag leaves no entry for a
            // later closing tag to take off.
            _outerStyles[*index].push_back(before);
        } else if (Is(name, u"link")) {
            EndLink();
            _link = {.id = value.toString(), .start = static_cast<int>(_result.text.size())};
        } else if (Is(name, u"br")) {
            _result.Append(u"\n", _style);
        } else {
            _literal = Is(name, u"noparse");
            return _literal;
        }
        return true;
    }

    /// Closing what is not open does nothing.
    bool Close(QStringView name)
    {
        if (Is(name, u"link")) {
            EndLink();
            return true;
        }
        const auto index = FindStyleTag(name);
        if (index && !_outerStyles[*index].empty()) {
            StyleTags[*index].close(_style, _outerStyles[*index].back());
            _outerStyles[*index].pop_back();
        }
        // A stray closing tag of a known name is still swallowed, while one of an unknown name is
        // shown.
        return index.has_value();
    }

    bool AddSprite(QStringView tag)
    {
        static const QRegularExpression form(R"re(^\w+ +name="([^"]+)"(?: +color=(\S+))? *\z)re");
        const QRegularExpressionMatch match = form.match(tag.toString());
        const auto color = ParseColor(Unquoted(match.capturedView(2)));
        if (!InlineSprites::Exists(match.captured(1)) || (match.hasCaptured(2) && !color))
            return false;
        _result.AppendSprite(match.captured(1), color, _style);
        return true;
    }

    void EndLink()
    {
        if (!_link)
            return;
        _link->text = _result.text.sliced(_link->start);
        _result.links.push_back(*_link);
        _link.reset();
    }

    static std::optional<size_t> FindStyleTag(QStringView name)
    {
        const auto found = std::ranges::find_if(StyleTags, [name](const StyleTag& tag) { return Is(name, tag.name); });
        return found == StyleTags.end() ? std::nullopt : std::optional<size_t>(found - StyleTags.begin());
    }

    StyledText _result;
    TextStyle _style;
    // Has the same indices as StyleTags. Each stack holds the styles from before the tags of that
    // kind that are still open.
    std::array<std::vector<TextStyle>, StyleTags.size()> _outerStyles;
    std::optional<TextLink> _link;
    bool _literal = false;
};

}

StyledText Parse(QStringView source)
{
    return Parser().Parse(source);
}

QString Escape(QString text)
{
    // Only '<' can begin a tag, so '>' may stay. The parser enters literal mode, passes over the
    // lone '<' because another follows it, and leaves the mode at the closing tag.
    return text.replace('<', QStringLiteral("<noparse><</noparse>"));
}

}
