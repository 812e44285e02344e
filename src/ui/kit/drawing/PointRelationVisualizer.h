#pragma once

#include "exercise/shapematching/ShapeMatcher.h"
#include "ui/kit/drawing/UiShapeController.h"

namespace Quorvane::Veltaro {

/// For developer scenes: marks the nodes of two drawings, and joins those that the last match paired, from red for a
/// score of 0 to green for 1.
class PointRelationVisualizer : public UiLineRenderer {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quorvane::Veltaro::UiShapeController* shapeControllerA MEMBER _shapeControllerA)
    Q_PROPERTY(Quorvane::Veltaro::UiShapeController* shapeControllerB MEMBER _shapeControllerB)
    Q_PROPERTY(QColor colorShapeA MEMBER _colorShapeA)
    Q_PROPERTY(QColor colorShapeB MEMBER _colorShapeB)
    /// These three are for nodes that were left without a partner.
    Q_PROPERTY(QColor colorPointInBetween MEMBER _colorPointInBetween)
    Q_PROPERTY(QColor colorEndPoint MEMBER _colorEndPoint)
    Q_PROPERTY(QColor colorNonMatched MEMBER _colorNonMatched)

public:
    PointRelationVisualizer() { SetRaycastTarget(false); }

    void SetMatcher(std::shared_ptr<const ShapeMatching::ShapeMatcher> matcher) { _matcher = std::move(matcher); }

protected:
    void OnUpdate() override { SetVerticesDirty(); }
    void OnPopulateMesh(VertexHelper& mesh) override;

private:
    void DrawNodes(VertexHelper& mesh, UiShapeController& controller, Color ownColor) const;
    void DrawPairs(VertexHelper& mesh) const;
    void DrawLine(VertexHelper& mesh, Vector2 from, Vector2 to, Color color) const;
    Color ColorOf(const ShapeMatching::PointOfInterest& node, Color ownColor) const;

    UiShapeController* _shapeControllerA = nullptr;
    UiShapeController* _shapeControllerB = nullptr;
    std::shared_ptr<const ShapeMatching::ShapeMatcher> _matcher;
    QColor _colorShapeA = Qt::blue;
    QColor _colorShapeB = Qt::darkCyan;
    QColor _colorPointInBetween = Qt::darkYellow;
    QColor _colorEndPoint = Qt::gray;
    QColor _colorNonMatched = Qt::magenta;
};

}
