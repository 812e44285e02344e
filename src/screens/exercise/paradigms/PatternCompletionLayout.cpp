/*
 * Walks one trial through a filled room, an empty room with a ring at the asked position, and
 * three object buttons in random order, then turns the accepted tap into an answer event.
 * `_objectOrder` links buttons to objects: `ShowAnswerOptions` shuffles it, and `OnObjectTapped`
 * and `ToggleOf` read it back. Taps pass through `BindButton` of the base class, so they count
 * only after `BeginQuestion`, and the input is already blocked when `OnObjectTapped` runs. The
 * answer is broadcast only when the handler of `ObjectChosen` calls the action it was given.
 */
#include "screens/exercise/paradigms/PatternCompletionLayout.h"

#include "app/text/Emojis.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/events/ParadigmArgs.h"
#include "foundation/events/EventManager.h"
#include "foundation/extensions/CollectionExtensions.h"
#include "foundation/logging/LogExtensions.h"
#include "host/values/Random.h"
#include "screens/exercise/paradigms/StepFeedback.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/base/LayoutConstants.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Parts = Globals::Layouts::PatternCompletion.Content;
constexpr std::array Sides{"Left", "Middle", "Right"};

// The reference points into the step's own data, so the step must outlive its use. ObjectC comes
// from the step itself, not from the stimulus.
const DynamicImageInfo& ImageOf(const PatternCompletionStep& step, PatternCompletionAnswer object)
{
    switch (object) {
    case PatternCompletionAnswer::ObjectA:
        return *step.Stimulus()->ObjectA;
    case PatternCompletionAnswer::ObjectB:
        return *step.Stimulus()->ObjectB;
    case PatternCompletionAnswer::ObjectC:
        return *step.ObjectC();
    }
    throw ArgumentException("There is no such object.");
}

// Anything asked other than ObjectA counts as ObjectB, so ObjectC is never right.
PatternCompletionAnswer RightAnswer(const PatternCompletionStep& step)
{
    return step.AskedObject() == PatternCompletionQuestion::ObjectA ? PatternCompletionAnswer::ObjectA
                                                                    : PatternCompletionAnswer::ObjectB;
}

}

PatternCompletionLayout::PatternCompletionLayout()
    : TrialLayout(Globals::Layouts::PatternCompletion)
    , _picture(*Layout(), Parts.StimulusImage, Parts.Circle)
    , _clickConsumer(Layout()->GetContent(Parts.ClickConsumer))
    , _objectSelectionParent(Layout()->GetContent(Parts.Objects))
{
    Layout()->GetContent(Parts.Description)->SetVisible(false);
    for (int index = 0; index < ANSWER_OPTION_COUNT; ++index) {
        // Index 1 ties "ObjectMiddleTgl" to "ObjectImageMiddle" and "IndicatorMiddle". The same
        // index later picks the object from `_objectOrder`.
        const QString side = Sides[index];
        _options[index] = {BindButton("Object" + side + "Tgl", [this, index] { OnObjectTapped(index); }),
            Layout()->GetContent("ObjectImage" + side), Layout()->GetContent("Indicator" + side)};
    }
}

// The place of an object in `_objectOrder` is the index of its button: with the order C, A, B,
// ObjectA is found at 1, the middle one.
const ContentDataPtr& PatternCompletionLayout::ToggleOf(PatternCompletionAnswer object) const
{
    return _options.at(std::ranges::find(_objectOrder, object) - _objectOrder.begin()).Toggle;
}

void PatternCompletionLayout::ShowMemorizeScreen(const PatternCompletionStep& step)
{
    ShowRoom("pattern_completion_memorize_header", *step.Stimulus()->FilledRoom);
}

void PatternCompletionLayout::ShowQuestionScreen(const PatternCompletionStep& step)
{
    const PatternCompletionStimulus& stimulus = *step.Stimulus();
    ShowRoom("pattern_completion_question_header", *stimulus.EmptyRoom);
    // The feedback of the previous trial leaves the click consumer visible and the ring
    // recoloured, so both are reset here.
    _clickConsumer->SetVisible(false);
    SetCircleAlpha(1);
    _picture.Circle()->SetValueOverride(Parts.Circle.Value.Color, QUESTION_COLOR);
    // Has to follow `ShowRoom`, which hides the ring.
    _picture.ShowCircle(
        step.AskedObject() == PatternCompletionQuestion::ObjectA ? stimulus.PositionObjectA : stimulus.PositionObjectB);
}

void PatternCompletionLayout::ShowAnswerOptions(const PatternCompletionStep& step)
{
    // The shuffle comes before the loop, as images and later taps must go by the same order.
    RandomizeOrder(_objectOrder, Random::IntRange);
    for (int index = 0; index < ANSWER_OPTION_COUNT; ++index) {
        const TexturePtr& object = ImageOf(step, _objectOrder[index]).Texture();
        _options[index].Image->SetValueOverride(Parts.ObjectImageLeft.Value.Image, object);
        _options[index].Indicator->SetValueOverride(Parts.IndicatorLeft.Value.Text, QString());
    }
    _objectSelectionParent->SetVisible(true);
    BeginQuestion();
}

void PatternCompletionLayout::ShowFilledRoom()
{
    // `SetTexture` instead of `Show` keeps the ring visible over the filled room.
    if (const auto step = ExerciseDefinition::CurrentStepAs<PatternCompletionStep>())
        _picture.SetTexture(step->Stimulus()->FilledRoom->Texture());
    _clickConsumer->SetVisible(true);
}

void PatternCompletionLayout::SetCircleAlpha(float alpha)
{
    _picture.Circle()->SetValueOverride(Parts.Circle.Value.Alpha, alpha);
}

void PatternCompletionLayout::ShowRoom(const QString& headerKey, const DynamicImageInfo& room)
{
    SetText(Layout()->GetContent(Parts.Header), headerKey);
    _objectSelectionParent->SetVisible(false);
    // Brings back the time bar that the previous tap has hidden.
    TimeBar()->SetVisible(true);
    _picture.Show(room.Texture());
    BeginPresentation();
}

void PatternCompletionLayout::OnObjectTapped(int index)
{
    const auto step = ExerciseDefinition::CurrentStepAs<PatternCompletionStep>();
    if (!step)
        return LogError(this, "No Step for the answer in current exercise.");

    const PatternCompletionAnswer answer = _objectOrder[index];
    const bool givesFeedback = step->IsLearning() || step->IsTraining() || step->ShowDirectFeedback();
    TimeBar()->SetVisible(false);
    step->SetWasAnswered(true);
    if (givesFeedback)
        ShowStepFeedback(answer == RightAnswer(*step), index);
    // The step is captured here, so `Finish` reports the one that was answered even if the current
    // step has changed by then. Without feedback the delay is 0, but the handler still has to call
    // the action.
    ObjectChosen(answer, givesFeedback ? LayoutConstants::Timings::PatternCompletionViewResultDuration : 0,
        Bind(this, [this, answer, step] { Finish(answer, step); }));
}

// The emoji goes to the tapped button, also when the answer is wrong; the right object is not
// marked.
void PatternCompletionLayout::ShowStepFeedback(bool isCorrect, int index)
{
    _picture.Circle()->SetValueOverride(Parts.Circle.Value.Color, isCorrect ? CORRECT_COLOR : WRONG_COLOR);
    _options[index].Indicator->SetValueOverride(
        Parts.IndicatorLeft.Value.Text, Emojis::Get(StepFeedback::EmojiOf(isCorrect)));
    StepFeedback::ShowAnswer(this, isCorrect);
    ShowFilledRoom();
}

void PatternCompletionLayout::Finish(
    PatternCompletionAnswer answer, const std::shared_ptr<PatternCompletionStep>& step) const
{
    using enum ParadigmEvents;
    // Without feedback `ShowFilledRoom` has not run, so the click consumer is raised here for that
    // case too.
    _clickConsumer->SetVisible(true);
    Broadcast(this, step->IsLearning() ? PatternCompletionLearningStepAnswered : PatternCompletionRetrievalStepAnswered,
        PatternCompletionAnswerArgs(step, answer));
}

}
