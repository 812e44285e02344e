/*
 * Fills the shape matching settings from a JSON asset and refuses one that lacks a value or has
 * one of the wrong type. Load starts two trees of Read overloads, one for the manipulator and one
 * for the matcher. Each overload for a struct hands its members on, down to the flags, numbers,
 * easing names and lists, where the type is checked and a FormatException names the member.
 */
#include "exercise/model/ParadigmData.h"

#include "host/core/Exception.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace Quorvane::Veltaro {

namespace {

using namespace ShapeMatching;

/// A value of the asset, which knows its name for the error that it may cause.
struct Entry {
    QJsonValue value;
    const char* name;

    // A missing member gives an undefined value and no error yet. If a whole object is missing,
    // the error therefore names the first plain value below it.
    Entry operator[](const char* member) const { return {value[member], member}; }

    void Expect(bool isRight) const
    {
        if (!isRight)
            throw FormatException(QString("The paradigm data has no valid ") + name);
    }
};

// The field's spelling is also the JSON key, so renaming a field in C++ makes its value in the
// asset go unfound.
#define READ(member) Read(entry[#member], target.member)

void Read(const Entry& entry, bool& target)
{
    entry.Expect(entry.value.isBool());
    target = entry.value.toBool();
}

// A bool is arithmetic too, but the plain overload above is preferred for it. For an integer
// target the fraction is cut off, so 2.7 becomes 2.
template <class Number>
requires std::is_arithmetic_v<Number>
void Read(const Entry& entry, Number& target)
{
    entry.Expect(entry.value.isDouble());
    target = static_cast<Number>(entry.value.toDouble());
}

void Read(const Entry& entry, EasingFunction::Ease& target)
{
    const auto ease = ParseEnum<EasingFunction::Ease>(entry.value.toString());
    entry.Expect(ease.has_value());
    target = *ease;
}

void Read(const Entry& entry, BaseAngleToDistance& target)
{
    READ(ScoreWeight);
    READ(MaxAngleDifference);
    READ(AngleFalloffFunction);
}

void Read(const Entry& entry, AngleToDistance& target)
{
    // The base class's members lie in the same JSON object as PathDistance, not in one of their
    // own.
    Read(entry, static_cast<BaseAngleToDistance&>(target));
    READ(PathDistance);
}

// The Read for the item type has to be declared above this template. The braced argument below has
// no type that could lead the compiler to a later overload. The target must hold at least one item
// on entry, since front() is taken from it.
template <class Item>
void Read(const Entry& entry, std::vector<Item>& target)
{
    entry.Expect(entry.value.isArray());
    const QJsonArray items = entry.value.toArray();
    // A default item stands in until each is read.
    target.resize(items.size(), target.front());
    // Items keep the list's name, so an error tells which list is wrong but not which place in it.
    for (qsizetype index = 0; index < items.size(); ++index)
        Read({items[index], entry.name}, target[index]);
}

void Read(const Entry& entry, DrawingPostProcessingSettings& target)
{
    READ(IsNormalizationEnabled);
    READ(IsSelfMergingEnabled);
    READ(SelfMergeMaxDistance);
    READ(IsMergingEnabled);
    READ(MergeMaxDistance);
    READ(IsRelaxingEnabled);
    READ(RelaxAnchorDistance);
    READ(RelaxStrength);
    READ(IsRemovePointsEnabled);
    READ(AngleThreshold);
}

void Read(const Entry& entry, ShapePreparationSettings& target)
{
    READ(IsPointReorderingEnabled);
    READ(IsCrossingSplittingEnabled);
    READ(IsCornerSplittingEnabled);
    READ(CornerDetectionAngle);
    READ(CornerAngleSmoothFalloffDistance);
    READ(MaxNextPointCheckDistance);
    READ(IsTouchingPointSplittingEnabled);
    READ(MaxTouchingPointDistance);
}

void Read(const Entry& entry, PointOfInterestDetectionSettings& target)
{
    READ(Radius);
    READ(DetectSiblingLinesEnabled);
    READ(SiblingLineCheckDistances);
    READ(SiblingLinesDetectionAngleThreshold);
}

void Read(const Entry& entry, ShapeManipulator& target)
{
    READ(DrawingPostProcessingEnabled);
    READ(DrawingPostProcessSettings);
    READ(ShapePreparationsEnabled);
    READ(ShapePreparationSettings);
    READ(PointOfInterestSettings);
}

void Read(const Entry& entry, LineScoreSettings& target)
{
    READ(LineLengthWeight);
    READ(LineLengthFalloffDistance);
    READ(LineLengthFalloffFunction);
    READ(AngleToLineEndCheck);
    READ(DistantAngleCheks);
}

void Read(const Entry& entry, PointScoreSettings& target)
{
    READ(PositionScoreWeight);
    READ(LineCountScoreWeight);
    READ(LineMatchScoreWeight);
    READ(PointOfInterestDistanceFalloff);
    READ(DistanceFalloffFunction);
    READ(LineScoreSettings);
}

void Read(const Entry& entry, FinalScoreSettings& target)
{
    READ(DoFinalScoreCalculation);
    READ(MaximumReduction);
    READ(NotMatchedEndPointsWeight);
    READ(InBetweenPointsWeight);
    READ(NotMatchedPointsWeight);
    READ(WrongConnectionWeight);
    READ(MaxInBetweenDetectionAngleThreshold);
    READ(MaxPointsInBetween);
    READ(CloseNeighbourDistance);
}

void Read(const Entry& entry, ShapeMatcher& target)
{
    READ(PointScoreSettings);
    READ(FinalScoreSettings);
}

#undef READ

}

void ParadigmData::Load(const QByteArray& json)
{
    // Text that is no JSON object gives an empty one here, and the first value looked up then
    // raises the error.
    const Entry asset{QJsonDocument::fromJson(json).object(), "content"};
    // The reset brings back the default items that the list overload copies from, which an earlier
    // asset with an empty list would have removed. It also keeps values of that asset from
    // remaining after a failed load.
    _manipulator = {};
    _matcher = {};
    Read(asset["LoadedSymbolManipulator"], _manipulator);
    Read(asset["SymbolMatcher"], _matcher);
}

}
