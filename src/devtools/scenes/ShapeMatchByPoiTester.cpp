/*
 * Goes round a ring of five states: draw the source, prepare it, draw the target, prepare it, show
 * the result. Leaving a drawing state turns the drawn lines into a shape, the operation buttons
 * change that shape and write it back as lines, and the last state matches the two shapes. Enter
 * sets what is visible in a state, and Continue then does the work that belongs to it.
 */
#include "devtools/scenes/ShapeMatchByPoiTester.h"

#include "exercise/model/ParadigmData.h"
#include "ui/framework/templates/Content.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {

namespace {

using Shapes = UiShapeController;

/// By the key of its button.
const std::pair<const char*, void (Shapes::*)()> Operations[]{
    {"Normalize", &Shapes::NormalizeShape},
    {"CloseLines", &Shapes::TryCloseLinesOfShape},
    {"MergeLines", &Shapes::TryMergeShape},
    {"SmoothLines", &Shapes::SmoothLinesOfShape},
    {"RemovePoints", &Shapes::RemoveObsoletePoints},
    {"RotateOrder", &Shapes::ReorderPointsOfClosedLinesOfShape},
    {"SplitSelfCrossings", &Shapes::SplitLinesAtSelfCrossings},
    {"SplitOtherCrossings", &Shapes::SplitLinesAtOtherLineCrossings},
    {"SplitCorners", &Shapes::SplitLinesAtCorners},
    {"SplitTouch", &Shapes::SplitLinesAtTouchingPoints},
    {"PreparePointsOfInterest", &Shapes::PreparePointsOfInterest},
    {"DoAllPreparations", &Shapes::DoAllManipulations},
};

// Indexed by the value of State, so the titles must keep the order of the enumerators before
// Count.
constexpr const char* TitleOfState[]{
    "Draw the source", "Prepare the source", "Draw the target", "Prepare the target", "Result"};

}

void ShapeMatchByPoiTester::OnCreate()
{
    _screen = ShowScreen<LayoutWrapperBase>("ShapeMatchTester", Globals::Tags::LayoutParent.ForegroundLayout);
    Part("Clear").AddCustomEvent(this, [this] { ClearLines(); });
    Part("Continue").AddCustomEvent(this, [this] { Continue(); });
    // Each key must name a part of the layout, since Part dereferences what it finds. The event
    // takes its own copy of the method pointer.
    for (const auto& [key, operation] : Operations)
        Part(key).AddCustomEvent(this, [this, operation = operation] { DoOperationAndUpdate(operation); });
    Enter(State::DrawSource);
}

void ShapeMatchByPoiTester::Continue()
{
    // Without a line there is nothing to make a shape from, so the state stays as it is.
    if (IsDrawing() && CurrentController().LineDrawer().LineStrips().empty())
        return;
    // Count is 5, so the result state, 4, leads to (4 + 1) % 5 = 0, which is DrawSource again. The
    // checks below already see the new state.
    Enter(static_cast<State>((static_cast<int>(_state) + 1) % static_cast<int>(State::Count)));
    if (IsDrawing())
        CurrentController().LineDrawer().ClearLines();
    else if (_state == State::MatchResults)
        ShowScore();
    else
        CurrentController().ShapeFromLineRenderer();
}

void ShapeMatchByPoiTester::Enter(State state)
{
    _state = state;
    const bool showsResult = state == State::MatchResults;
    Part("Title").SetValueOverride("Text", TitleOfState[static_cast<int>(state)]);
    // Emptied on every change of state, so that no score of an earlier round stays in view.
    // Continue fills it after this call.
    Part("Score").SetValueOverride("Text", "");
    // IsAtSource reads the state set above. The source shows in states 0, 1 and 4 and the target
    // in 2, 3 and 4, so the two are seen together only in the result.
    Part("Source").SetVisible(IsAtSource() || showsResult);
    Part("Target").SetVisible(!IsAtSource());
    Part("Operations").SetVisible(!IsDrawing() && !showsResult);
}

void ShapeMatchByPoiTester::ClearLines()
{
    // The drawings are kept in the result state, where the score is worked out again instead.
    if (_state == State::MatchResults)
        ShowScore();
    else
        CurrentController().LineDrawer().ClearLines();
}

void ShapeMatchByPoiTester::DoOperationAndUpdate(Operation operation)
{
    UiShapeController& controller = CurrentController();
    if (!controller.Shape())
        return;
    (controller.*operation)();
    // The operation works on the shape, so the visible lines have to be rebuilt from it. The new
    // colours help to tell the strips apart after a split or a merge.
    controller.ShapeToLineRenderer();
    controller.LineDrawer().AssignRandomColorsToEachLineStrip();
}

void ShapeMatchByPoiTester::ShowScore()
{
    const auto* result =
        ParadigmData::SymbolMatcher().FindBestMatch(Controller("Source").Shape(), {Controller("Target").Shape()});
    // Without a pair of points there is nothing to score, which a score of 0 would hide.
    const bool isMatched = result && !result->PointOfInterestComparisons().Matches().empty();
    // A score of 0.875 is shown as "Score: 87.50 %".
    Part("Score").SetValueOverride("Text",
        isMatched ? Format("Score: {0} %", QString::number(100 * result->Score(), 'f', 2)) : QString("No match"));
}

ContentData& ShapeMatchByPoiTester::Part(const QString& key) const
{
    return *_screen->Layout()->GetContent(key);
}

UiShapeController& ShapeMatchByPoiTester::Controller(const QString& key) const
{
    return *Part(key).Object()->GetComponent<UiShapeController>();
}

}
