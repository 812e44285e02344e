#pragma once

#include "host/graphics/Graphic.h"
#include "host/layout/ILayoutElement.h"
#include "host/layout/TextAnchor.h"
#include "host/text/TextLayout.h"

namespace Quorvane {

struct TextPicture;

/// The base of plain and rich text. Sizes are in pixels. It asks a layout for the width of its longest paragraph,
/// and for the height that it needs at the width it got. A word that is too long for a line is broken.
class TextGraphic : public Graphic, public ILayoutElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It is only a base.")
    Q_PROPERTY(QString text READ Text WRITE SetText)
    Q_PROPERTY(float pixelSize READ FontSize WRITE SetFontSize)
    Q_PROPERTY(int fontWeight READ FontWeight WRITE SetFontWeight)
    Q_PROPERTY(bool italic READ IsItalic WRITE SetItalic)
    Q_PROPERTY(Quorvane::TextAnchors::TextAnchor alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(float lineSpacing READ LineSpacing WRITE SetLineSpacing)
    Q_PROPERTY(bool wraps READ Wraps WRITE SetWraps)
    Q_PROPERTY(bool elides READ Elides WRITE SetElides)

public:
    const QString& Text() const { return _text; }
    void SetText(const QString& text);
    /// The text without its tags.
    const QString& ShownText() const { return _styled.text; }

    float FontSize() const { return _settings.fontSize; }
    void SetFontSize(float size) { ChangeMetrics(_settings.fontSize, size); }
    /// 400 is regular, 500 medium, 600 semi-bold and 700 bold.
    int FontWeight() const { return _settings.weight; }
    void SetFontWeight(int weight) { ChangeMetrics(_settings.weight, weight); }
    bool IsItalic() const { return _settings.italic; }
    void SetItalic(bool italic) { ChangeMetrics(_settings.italic, italic); }
    /// Added between lines, in hundredths of the font size.
    float LineSpacing() const { return _settings.lineSpacing; }
    void SetLineSpacing(float spacing) { ChangeMetrics(_settings.lineSpacing, spacing); }
    bool Wraps() const { return _settings.wraps; }
    void SetWraps(bool wraps) { ChangeMetrics(_settings.wraps, wraps); }
    /// Left, top, right, bottom.
    Vector4 TextMargin() const { return _margin; }
    void SetTextMargin(Vector4 margin) { ChangeMetrics(_margin, margin); }
    /// The rectangle less the margin, in the item's coordinates.
    QRectF Box() const;

    /// Justified text counts as left-aligned here.
    TextAnchor Alignment() const;
    void SetAlignment(TextAnchor alignment);
    HorizontalAlignment GetHorizontalAlignment() const { return _settings.alignment; }
    void SetHorizontalAlignment(HorizontalAlignment alignment) { ChangeLook(_settings.alignment, alignment); }

    /// Whether what does not fit is cut off with an ellipsis. Otherwise it is drawn beyond the rectangle.
    bool Elides() const { return _elides; }
    void SetElides(bool elides) { ChangeLook(_elides, elides); }

    struct SizeRange {
        float min = 0;
        float max = 0;

        bool operator==(const SizeRange&) const = default;
    };
    /// With a range, the font size is ignored: the text is shown at BestFitSize, and asks for room at the largest.
    const std::optional<SizeRange>& AutoSize() const { return _autoSize; }
    void SetAutoSize(std::optional<SizeRange> range) { ChangeMetrics(_autoSize, range); }
    /// The largest size at which the text fits its rectangle, or a little less if that keeps its words whole.
    float BestFitSize(SizeRange range) const;
    float ShownFontSize() const { return _autoSize ? BestFitSize(*_autoSize) : FontSize(); }
    /// By how much the whole text, as it is shown, is larger than its box.
    QSizeF Excess() const { return InBox(ShownFontSize()).size - Box().size(); }

    float PreferredSize(int axis) const override;

protected:
    TextGraphic() { SetColor(Color::Black()); }

    virtual StyledText Style(const QString& text) const = 0;
    const StyledText& Styled() const { return _styled; }
    virtual TextPicture Picture() const;

    std::unique_ptr<QQuickItem> CreateItem() override;
    void Rebuild() override;

private:
    struct Measurement {
        float fontSize = -1;
        std::optional<float> width;
        QSizeF size;
        bool breaksWords = false;
    };

    template <class T>
    void ChangeMetrics(T& field, const std::type_identity_t<T>& value)
    {
        if (std::exchange(field, value) != value)
            OnMetricsChanged();
    }

    void OnMetricsChanged();
    Measurement Measure(const StyledText& text, float fontSize, std::optional<float> width) const;
    const Measurement& Unwrapped(float fontSize) const;
    const Measurement& InBox(float fontSize) const;
    bool Fits(const Measurement& measurement) const;
    StyledText Elided(float fontSize) const;

    QString _text;
    StyledText _styled;
    TextSettings _settings;
    Vector4 _margin;
    std::optional<SizeRange> _autoSize;
    float _verticalAlignment = 0;
    bool _elides = false;
    mutable Measurement _unwrapped;
    mutable Measurement _wrapped;
};

}
