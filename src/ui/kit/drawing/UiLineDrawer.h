#pragma once

#include "exercise/shapematching/LineStrip.h"
#include "host/input/Handlers.h"
#include "ui/framework/graphics/UiLineRenderer.h"

#include <QQmlComponent>

namespace Quorvane::Veltaro {

/// Records the strokes that a finger makes on its object, in screen pixels, and shows them.
///
/// `firstLine` is an object with a UiLineRenderer, of which each stroke gets a copy.
class UiLineDrawer : public Component,
                     public IPointerDownHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* firstLine MEMBER _firstLine)
    Q_PROPERTY(int maxLines READ MaxLines WRITE SetMaxLines)
    Q_PROPERTY(float minPixelDistanceBetweenPoints MEMBER _minPixelDistanceBetweenPoints)
    /// False where the strips are given in fractions of the rectangle.
    Q_PROPERTY(bool doNormalization MEMBER _doNormalization)

public:
    static constexpr int MAX_POSSIBLE_LINES = 50;

    /// A further stroke replaces the oldest.
    int MaxLines() const { return _maxLines; }
    void SetMaxLines(int count) { _maxLines = std::clamp(count, 1, MAX_POSSIBLE_LINES); }

    /// Call UpdateLines after a change.
    ShapeMatching::LineStripList& LineStrips() { return _lineStrips; }
    ShapeMatching::LineStrip* LastLine() const { return _lineStrips.empty() ? nullptr : _lineStrips.back().get(); }
    void UpdateLines();
    Q_INVOKABLE void ClearLines();
    void AssignRandomColorsToEachLineStrip();

    void StartLine(Vector2 position);
    bool TryAddPoint(Vector2 pos);
    bool ShouldAddPoint(Vector2 pos) const;
    /// From a screen point to fractions of the rectangle, clamped.
    Vector2 RealToLine(Vector2 position) const;

    void OnPointerDown(PointerEventData& pointer) override;
    void OnBeginDrag(PointerEventData& pointer) override { StartLine(pointer.position); }
    void OnDrag(PointerEventData& pointer) override { TryAddPoint(pointer.position); }
    void OnEndDrag(PointerEventData& pointer) override { TryAddPoint(pointer.position); }

private:
    void Show(UiLineRenderer& renderer, const ShapeMatching::LineStrip& strip) const;

    QQmlComponent* _firstLine = nullptr;
    std::vector<Ref<UiLineRenderer>> _lines;
    ShapeMatching::LineStripList _lineStrips;
    /// Where the finger went down, until a stroke begins there.
    std::optional<Vector2> _clickStartPoint;
    int _maxLines = 5;
    float _minPixelDistanceBetweenPoints = 5;
    bool _doNormalization = true;
};

}
