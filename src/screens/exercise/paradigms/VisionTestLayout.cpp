/*
 * Shows two pictures at once and reports either a tapped difference or the button for none.
 * `ShowStep` fills both pictures and opens the question; the base class then lets one tap through
 * to `ReportAnswer`.
 */
#include "screens/exercise/paradigms/VisionTestLayout.h"

#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/events/ParadigmArgs.h"
#include "foundation/events/EventManager.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Parts = Globals::Layouts::VisionTest.Content;

}

VisionTestLayout::VisionTestLayout()
    : TrialLayout(Globals::Layouts::VisionTest)
    , _top(*Layout(), Parts.StimulusImageTop, Parts.CircleTop)
    , _bottom(*Layout(), Parts.StimulusImageBottom, Parts.CircleBottom)
    , _sameButton(BindButton(Parts.NoDifferenceToggle, [this] { ReportAnswer(false, {}); }))
{
    // Iterates over the members by address, because the handlers keep references to them.
    for (const StimulusPicture* picture : {&_top, &_bottom})
        BindPicture(*picture, std::bind_front(&VisionTestLayout::OnPictureTapped, this));
    SetText(Layout()->GetContent(Parts.Header), "header_vision_test");
    SetText(_sameButton, "btn_no_difference");
}

void VisionTestLayout::ShowStep(const VisionTestStep& step)
{
    // The screen has to be in the scene before it is filled and the question is opened.
    if (!Layout()->IsInScene())
        Create(true);
    const VisionTestStimulus& stimulus = *step.Stimulus();
    _top.Show(stimulus.VersionA->Texture());
    _bottom.Show((step.IsSameImage() ? stimulus.VersionA : stimulus.VersionB)->Texture());
    UpdateFillOfTimeBar(1);
    BeginQuestion();
}

// The ring appears at the same relative point on both pictures, whichever was tapped, and stays
// until the next `Show`.
void VisionTestLayout::OnPictureTapped(Vector2 point) const
{
    _top.ShowCircle(point);
    _bottom.ShowCircle(point);
    ReportAnswer(true, point);
}

// The location has meaning only with `hasSeenDifferences`; the button passes a default one.
void VisionTestLayout::ReportAnswer(bool hasSeenDifferences, Vector2 clickedLocation) const
{
    const auto step = ExerciseDefinition::CurrentStepAs<VisionTestStep>();
    Broadcast(
        this, ParadigmEvents::VisionTestStepAnswered, VisionTestAnswerArgs(step, hasSeenDifferences, clickedLocation));
}

}
