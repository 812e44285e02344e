#pragma once

#include "exercise/model/ParadigmData.h"
#include "exercise/shapematching/ShapeManipulator.h"
#include "ui/kit/drawing/UiLineDrawer.h"

namespace Quorvane::Veltaro {

/// Turns the strokes of a drawer into a shape and prepares it, or has the drawer show a shape. It prepares a shape as
/// the digit-symbol task's symbols are prepared, since that is what a drawing is compared with.
class UiShapeController : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Quorvane::Veltaro::UiLineDrawer* lineDrawer MEMBER _lineDrawer)

    using ShapeManipulator = ShapeMatching::ShapeManipulator;

public:
    using ShapePtr = std::shared_ptr<ShapeMatching::Shape>;

    const ShapePtr& Shape() const { return _shape; }
    void SetShape(ShapePtr shape) { _shape = std::move(shape); }
    ShapeManipulator& Manipulator() { return _manipulator; }
    UiLineDrawer& LineDrawer() const;

    /// The shape shares the drawer's strips, so once it is prepared the drawer must be cleared or given the shape.
    void ShapeFromLineRenderer();
    void ShapeToLineRenderer() const { ShapeToLineRenderer(_shape, LineDrawer()); }
    /// A normalized shape is shown where it was drawn.
    static void ShapeToLineRenderer(const ShapePtr& shape, UiLineDrawer& lineDrawer);

    /// Without a shape these do nothing.
    void DoAllManipulations() { Apply(&ShapeManipulator::DoAllPreparations); }
    void DoDrawingPostProcessing() { Apply(&ShapeManipulator::DoDrawingPostProcessing); }
    void DoShapePreparations() { Apply(&ShapeManipulator::DoShapePreparations); }
    void NormalizeShape() { Apply(&ShapeManipulator::Normalize); }
    void TryCloseLinesOfShape() { Apply(&ShapeManipulator::TryCloseLines); }
    void TryMergeShape() { Apply(&ShapeManipulator::TryMergeLines); }
    void SmoothLinesOfShape() { Apply(&ShapeManipulator::RelaxLines); }
    void RemoveObsoletePoints() { Apply(&ShapeManipulator::RemoveObsoletePoints); }
    void ReorderPointsOfClosedLinesOfShape() { Apply(&ShapeManipulator::ReorderPointsOfClosedLines); }
    void PreparePointsOfInterest() { Apply(&ShapeManipulator::FindAndPreparePointsOfInterest); }
    void SplitLinesAtSelfCrossings() { Apply(&ShapeManipulator::SplitAtSelfCrossings); }
    void SplitLinesAtOtherLineCrossings() { Apply(&ShapeManipulator::SplitAtOtherLineCrossings); }
    void SplitLinesAtCorners() { Apply(&ShapeManipulator::SplitAtCorners); }
    void SplitLinesAtTouchingPoints() { Apply(&ShapeManipulator::SplitAtTouchPoints); }

private:
    template <class Step>
    void Apply(Step step)
    {
        if (_shape)
            (_manipulator.*step)(*_shape);
    }

    ShapePtr _shape;
    ShapeManipulator _manipulator = ParadigmData::LoadedSymbolManipulator();
    UiLineDrawer* _lineDrawer = nullptr;
};

}
