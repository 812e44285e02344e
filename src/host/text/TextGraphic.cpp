/*
 * Keeps the raw text, its styled form and the settings, and works out from them the font size, the
 * cut and the room to ask for. Measuring means laying the text out, so the last result without a
 * width and the last one in the box are cached. Whatever changes the text or its metrics must go
 * through OnMetricsChanged, which drops both.
 */
#include "host/text/TextGraphic.h"

#include "host/text/TextItem.h"

namespace Quorvane {
namespace {

constexpr float FitTolerance = 0.5f;
/// How far auto-sizing shrinks a text only to keep a long word in one piece.
constexpr float WholeWordShare = 0.7f;

/// The largest whole number from `low` to `high` that passes, or `low`. Smaller ones pass more easily.
int LargestThat(int low, int high, auto passes)
{
    while (low < high) {
        // Rounds up, so that `low` rises whenever the middle passes. From 4 and 5 it tries 5;
        // rounding down would try 4 again and again. `low` itself is returned without having been
        // tried.
        const int middle = high - (high - low) / 2;
        passes(middle) ? low = middle : high = middle - 1;
    }
    return low;
}

float LargestSizeThat(float min, float max, auto passes)
{
    if (passes(max))
        return max;
    // Only whole sizes are tried below the maximum. The clamp brings back a fractional minimum:
    // 10.5 is searched from 10, but 10 is never returned.
    return std::clamp<float>(LargestThat(qFloor(min), qFloor(max), passes), min, max);
}

}

void TextGraphic::SetText(const QString& text)
{
    if (text == _text)
        return;
    _text = text;
    _styled = Style(text);
    OnMetricsChanged();
}

TextAnchor TextGraphic::Alignment() const
{
    // Relies on Left, Center and Right being 0, 1 and 2. Centred both ways gives 3 * 1 + 1 = 4.
    const int column = _settings.alignment <= HorizontalAlignment::Right ? static_cast<int>(_settings.alignment) : 0;
    return static_cast<TextAnchor>(3 * qRound(2 * _verticalAlignment) + column);
}

void TextGraphic::SetAlignment(TextAnchor alignment)
{
    SetHorizontalAlignment(static_cast<HorizontalAlignment>(qRound(2 * AlignmentOnAxis(alignment, 0))));
    ChangeLook(_verticalAlignment, AlignmentOnAxis(alignment, 1));
}

float TextGraphic::BestFitSize(SizeRange range) const
{
    const float min = std::min(range.min, range.max);
    const float size = LargestSizeThat(min, range.max, [this](float size) { return Fits(InBox(size)); });
    const auto keepsWords = [this](float size) { return !InBox(size).breaksWords; };
    // If 20 fits but breaks a word, sizes down to about 14 may be used instead. If the word is
    // still broken there, shrinking gains nothing and 20 stays.
    const float wholeWordMin = std::max(min, size * WholeWordShare);
    return keepsWords(size) || !keepsWords(wholeWordMin) ? size : LargestSizeThat(wholeWordMin, size, keepsWords);
}

float TextGraphic::PreferredSize(int axis) const
{
    const float fontSize = _autoSize ? _autoSize->max : FontSize();
    if (axis == 0)
        return qCeil(Unwrapped(fontSize).size.width()) + _margin.x + _margin.z;
    return qCeil(InBox(fontSize).size.height()) + _margin.y + _margin.w;
}

TextPicture TextGraphic::Picture() const
{
    // Both colours are made opaque because Rebuild applies their alpha as the item's opacity. A
    // fade thus leaves the picture equal, and the item keeps its nodes.
    TextPicture picture{_styled, _settings, Box(), _verticalAlignment, GetColor().WithAlpha(1), Tint().WithAlpha(1)};
    picture.settings.fontSize = ShownFontSize();
    if (_elides && !Fits(InBox(picture.settings.fontSize)))
        picture.text = Elided(picture.settings.fontSize);
    return picture;
}

std::unique_ptr<QQuickItem> TextGraphic::CreateItem()
{
    return std::make_unique<TextItem>();
}

void TextGraphic::Rebuild()
{
    auto* item = static_cast<TextItem*>(Item());
    item->setOpacity(GetColor().a * Tint().a);
    item->Show(Picture());
}

void TextGraphic::OnMetricsChanged()
{
    // The default font size of -1 matches no real one, so the next request measures anew.
    _unwrapped = _wrapped = {};
    SetAllDirty();
}

QRectF TextGraphic::Box() const
{
    const Vector2 size = Object() ? Object()->Size() : Vector2();
    return {_margin.x, _margin.y, std::max(size.x - _margin.x - _margin.z, 0.f),
        std::max(size.y - _margin.y - _margin.w, 0.f)};
}

TextGraphic::Measurement TextGraphic::Measure(const StyledText& text, float fontSize, std::optional<float> width) const
{
    TextSettings settings = _settings;
    settings.fontSize = fontSize;
    const TextLayout layout(text, settings, width);
    return {fontSize, width, layout.Size(), layout.BreaksWords()};
}

// The reference shows the new values once another size is asked for, as there is a single entry.
const TextGraphic::Measurement& TextGraphic::Unwrapped(float fontSize) const
{
    if (_unwrapped.fontSize != fontSize)
        _unwrapped = Measure(_styled, fontSize, std::nullopt);
    return _unwrapped;
}

const TextGraphic::Measurement& TextGraphic::InBox(float fontSize) const
{
    const auto width = static_cast<float>(Box().width());
    // Most texts are one short line, and need no second layout.
    const auto isIndented = [](const TextRun& run) { return run.style.indent != TextLength(); };
    // An indent can be a share of the width, which was unknown when the unwrapped text was
    // measured, so indented text is always laid out in the box.
    if (_unwrapped.fontSize == fontSize && _unwrapped.size.width() <= width
        && std::ranges::none_of(_styled.runs, isIndented))
        return _unwrapped;
    if (_wrapped.fontSize != fontSize || _wrapped.width != width)
        _wrapped = Measure(_styled, fontSize, width);
    return _wrapped;
}

bool TextGraphic::Fits(const Measurement& measurement) const
{
    const QSizeF excess = measurement.size - Box().size();
    return excess.width() <= FitTolerance && excess.height() <= FitTolerance;
}

StyledText TextGraphic::Elided(float fontSize) const
{
    const auto width = static_cast<float>(Box().width());
    // The first line stays even in a rectangle that is too low for it.
    const qreal height = std::max(Box().height(), Measure(_styled.Elided(1), fontSize, width).size.height());
    // Each try is a fresh layout, about ten of them for 1000 characters. If no length passes, 0
    // leaves just the ellipsis.
    return _styled.Elided(LargestThat(0, static_cast<int>(_styled.text.size()), [&](int length) {
        const QSizeF size = Measure(_styled.Elided(length), fontSize, width).size;
        return size.width() <= width + FitTolerance && size.height() <= height + FitTolerance;
    }));
}

}
