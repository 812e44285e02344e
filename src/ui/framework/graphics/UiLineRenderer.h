#pragma once

#include "host/graphics/TexturedGraphic.h"
#include "ui/framework/Namespace.h"

namespace Quorvane::SveldUi {

/// Draws one thick poly-line. Call SetVerticesDirty after changing a field.
///
/// A texture gives its left half to the start cap, its middle column to the body and its right half to the end cap;
/// `texture: "pictures/pen.svg"` makes a smooth line with round ends.
class UiLineRenderer : public TexturedGraphic {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float lineThickness MEMBER LineThickness)
    Q_PROPERTY(bool useMargins MEMBER UseMargins)
    Q_PROPERTY(QPointF margin READ MarginForTemplate WRITE SetMarginFromTemplate)
    Q_PROPERTY(bool relativeSize MEMBER RelativeSize)
    Q_PROPERTY(bool isClosed MEMBER IsClosed)
    Q_PROPERTY(bool lineCaps MEMBER LineCaps)
    Q_PROPERTY(JoinType lineJoins MEMBER LineJoins)

public:
    enum class JoinType { Bevel, Miter };
    Q_ENUM(JoinType)
    enum class SegmentType { Start, Middle, End };

    UiQuad CreateLineSegment(Vector2 start, Vector2 end, SegmentType type) const;
    /// The square beyond one end of a segment. Absent, with an error line, for the type Middle.
    std::optional<UiQuad> CreateLineCap(Vector2 start, Vector2 end, SegmentType type) const;

    /// From the rectangle's lower left corner; with RelativeSize, in fractions of the rectangle.
    std::vector<Vector2> Points;
    bool RelativeSize = false;
    float LineThickness = 2;
    bool UseMargins = false;
    /// Both sides together.
    Vector2 Margin;
    bool IsClosed = false;
    bool LineCaps = true;
    JoinType LineJoins = JoinType::Bevel;
    /// Raised at the start of every rebuild.
    Signal<> OnPopulateCallback;

protected:
    void OnPopulateMesh(VertexHelper& mesh) override;
    bool SnapsToPixels() const override { return false; }

private:
    Vector2 ToLocal(Vector2 point) const;
    std::vector<UiQuad> CreateQuads() const;
    /// Fits two quads to each other. Returns the quad that fills a bevel.
    std::optional<UiQuad> Join(UiQuad& previous, UiQuad& next) const;
    UiQuad SetVbo(const std::array<Vector2, 4>& vertices, const std::array<Vector2, 4>& uvs) const;

    QPointF MarginForTemplate() const { return Margin; }
    void SetMarginFromTemplate(QPointF margin) { Margin = margin; }
};

}
