#include "exercise/shapematching/ShapeManipulator.h"

#include "exercise/shapematching/geometry/Geometry.h"

#include <unordered_map>

namespace Quorvane::ShapeMatching {
namespace {

/// Merges the first strip that retraces the one at `index` into it. Returns the merged strip, or null.
std::shared_ptr<LineStrip> MergeFirstPartner(LineStripList& lines, size_t index, float maxDistance)
{
    for (size_t other = 0; other < lines.size(); ++other) {
        if (other == index)
            continue;
        if (const auto merged = LineStrip::TryMerge(*lines[index], *lines[other], maxDistance)) {
            const auto line = lines[index] = merged->DeepCopy();
            lines.erase(lines.begin() + other);
            return line;
        }
    }
    return nullptr;
}

void DetectSiblingLines(const PointOfInterest& node, const PointOfInterestDetectionSettings& settings)
{
    struct Course {
        LineInfo* edge;
        std::vector<float> angles;
    };
    std::vector<Course> courses;
    for (const auto& edge : node.LineInfos()) {
        if (edge->IsVeryShort())
            continue;
        auto& angles = courses.emplace_back(edge.get()).angles;
        for (const float distance : settings.SiblingLineCheckDistances)
            angles.push_back(edge->GetAngleToPathPosition(std::min(distance / edge->Line()->TotalLength(), 1.f)));
    }

    const auto isAlike = [&](float a, float b) {
        return std::abs(DeltaAngle(a, b)) <= settings.SiblingLinesDetectionAngleThreshold;
    };
    for (auto a = courses.begin(); a != courses.end(); ++a) {
        for (auto b = a + 1; b != courses.end() && !a->edge->PossibleDuplicate(); ++b) {
            if (!b->edge->PossibleDuplicate() && std::ranges::equal(a->angles, b->angles, isAlike)) {
                a->edge->SetPossibleDuplicate(b->edge);
                b->edge->SetPossibleDuplicate(a->edge);
            }
        }
    }
}

}

void ShapeManipulator::DoAllPreparations(Shape& shape) const
{
    Normalize(shape);
    DoDrawingPostProcessing(shape);
    DoShapePreparations(shape);
    FindAndPreparePointsOfInterest(shape);
}

void ShapeManipulator::Normalize(Shape& shape) const
{
    if (DrawingPostProcessSettings.IsNormalizationEnabled)
        shape.Normalize();
}

void ShapeManipulator::DoDrawingPostProcessing(Shape& shape) const
{
    if (!DrawingPostProcessingEnabled)
        return;
    TryCloseLines(shape);
    TryMergeLines(shape);
    RelaxLines(shape);
    RemoveObsoletePoints(shape);
}

bool ShapeManipulator::TryCloseLines(Shape& shape) const
{
    if (!DrawingPostProcessSettings.IsSelfMergingEnabled)
        return false;
    bool hasClosed = false;
    for (const auto& line : shape.Lines())
        hasClosed |= line->TryClose(DrawingPostProcessSettings.SelfMergeMaxDistance);
    return hasClosed;
}

bool ShapeManipulator::TryMergeLines(Shape& shape) const
{
    const auto& settings = DrawingPostProcessSettings;
    LineStripList& lines = shape.Lines();
    const size_t countBefore = lines.size();
    for (size_t i = 0; settings.IsMergingEnabled && i < lines.size();) {
        const auto merged = MergeFirstPartner(lines, i, settings.MergeMaxDistance);
        if (!merged)
            ++i;
        else if (settings.IsSelfMergingEnabled)
            merged->TryClose(settings.SelfMergeMaxDistance);
    }
    return lines.size() < countBefore;
}

void ShapeManipulator::RelaxLines(Shape& shape) const
{
    if (!DrawingPostProcessSettings.IsRelaxingEnabled)
        return;
    for (const auto& line : shape.Lines())
        line->RelaxPoints(DrawingPostProcessSettings.RelaxAnchorDistance, DrawingPostProcessSettings.RelaxStrength);
}

void ShapeManipulator::RemoveObsoletePoints(Shape& shape) const
{
    if (!DrawingPostProcessSettings.IsRemovePointsEnabled)
        return;
    for (const auto& line : shape.Lines())
        line->RemoveObsoletePoints(DrawingPostProcessSettings.AngleThreshold);
}

void ShapeManipulator::FindAndPreparePointsOfInterest(Shape& shape) const
{
    FindPointsOfInterest(shape);
    DetectSiblingLinesInPointsOfInterest(shape);
    CollectPointsOfInterestOnOtherSides(shape);
}

void ShapeManipulator::FindPointsOfInterest(Shape& shape) const
{
    for (const auto& line : shape.Lines()) {
        for (const LineEnding side : {LineEnding::FirstPoint, LineEnding::LastPoint})
            shape.AddPointOfInterest(LineInfo(line, side), PointOfInterestSettings.Radius);
    }
}

void ShapeManipulator::DetectSiblingLinesInPointsOfInterest(Shape& shape) const
{
    if (!PointOfInterestSettings.DetectSiblingLinesEnabled || PointOfInterestSettings.SiblingLineCheckDistances.empty())
        return;
    for (const auto& node : shape.PointsOfInterest())
        DetectSiblingLines(*node, PointOfInterestSettings);
}

void ShapeManipulator::CollectPointsOfInterestOnOtherSides(Shape& shape) const
{
    struct End {
        PointOfInterest* node;
        LineInfo* edge;
    };
    std::unordered_map<const LineStrip*, End> waiting;
    for (const auto& node : shape.PointsOfInterest()) {
        for (const auto& edge : node->LineInfos()) {
            if (edge->PointOnOtherSide())
                continue;
            const auto first = waiting.try_emplace(edge->Line(), node.get(), edge.get()).first;
            if (const End other = first->second; other.node != node.get()) {
                edge->SetPointOnOtherSide(other.node);
                other.edge->SetPointOnOtherSide(node.get());
                waiting.erase(first);
            }
        }
    }
}

}
