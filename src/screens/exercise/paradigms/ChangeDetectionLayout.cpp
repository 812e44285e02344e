/*
 * Runs a trial's two views, memorizing and answering, through ShowPicture, which sets header,
 * picture, controls and time bar together. An answer comes either from a tap on the picture or
 * from the button, and both end in ReportAnswer, which the derived class implements.
 */
#include "screens/exercise/paradigms/ChangeDetectionLayout.h"

#include "foundation/logging/LogExtensions.h"
#include "ui/kit/base/Globals.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Parts = Globals::Layouts::RepeatedLearning.Content;

}

// AddControls already fills _controls while the members are initialized, so _controls must stay
// declared before _nothingChangedButton.
ChangeDetectionLayout::ChangeDetectionLayout(const QString& layoutId)
    : TrialLayout(layoutId)
    , _header(Layout()->GetContent(Parts.Header))
    , _picture(*Layout(), Parts.StimulusImage, Parts.Circle)
    , _nothingChangedButton(
          AddControls(BindButton(Parts.NothingChangedToggle, [this] { ReportAnswer(false, {}, {}); })))
{
    Layout()->GetContent(Parts.Description)->SetVisible(false);
    BindPicture(_picture, [this](Vector2 point) {
        _picture.ShowCircle(point);
        ReportAnswer(true, point, _picture.SizeOnScreen());
    });
}

void ChangeDetectionLayout::SetLocalizedTexts()
{
    SetText(_nothingChangedButton, "btn_pattern_separation_nothing_changed");
}

void ChangeDetectionLayout::ShowMemorizePart(const ChangeStimulus& stimulus)
{
    LogInfoFormat(this, "Memorize stimulus with id {0}", stimulus.Id);
    ShowPicture("pattern_separation_learning_header_memorize", *stimulus.VersionA, nullptr);
}

void ChangeDetectionLayout::ShowAnswerPart(const ChangeStimulus& stimulus, bool isSame)
{
    ShowPicture("pattern_separation_learning_header_answer", isSame ? *stimulus.VersionA : *stimulus.VersionB,
        _nothingChangedButton);
}

void ChangeDetectionLayout::ShowPicture(
    const QString& headerKey, const DynamicImageInfo& image, const ContentDataPtr& controls)
{
    SetText(_header, headerKey);
    _picture.Show(image.Texture());
    // Only the answer part passes this button, so a tap can't count as an answer while memorizing
    // or beside other controls.
    _picture.Image()->SetInteractible(controls == _nothingChangedButton);
    // Null matches no candidate and hides them all. Controls must have gone through AddControls to
    // be switched here.
    for (const ContentDataPtr& candidate : _controls)
        candidate->SetVisible(candidate == controls);
    UpdateFillOfTimeBar(1);
    controls ? BeginQuestion() : BeginPresentation();
}

}
