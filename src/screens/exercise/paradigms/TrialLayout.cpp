/*
 * Decides which taps answer a trial and lets each question take one answer. `_question` has three
 * states: null while nothing is asked, an empty time while the question is not yet on screen, and
 * a time once it is. `TryAnswer` checks a press against it through `Refusal` and closes the
 * question before the bound action runs.
 */
#include "screens/exercise/paradigms/TrialLayout.h"

#include "app/localization/Loca.h"
#include "exercise/model/ExerciseDefinition.h"
#include "foundation/logging/LogExtensions.h"
#include "host/app/Presentation.h"
#include "host/input/EventSystem.h"
#include "host/input/PresentationGate.h"
#include "screens/exercise/paradigms/StepFeedback.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto IsOn = "IsOn";

long long Milliseconds(Clock::Duration duration)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
}

}

void TrialLayout::BlockInput()
{
    _question.reset();
    _interactionBlocker->SetVisible(true);
}

void TrialLayout::BeginPresentation()
{
    // The blocker is lifted below, so this is what keeps taps during a presentation from
    // answering.
    _question.reset();
    _interactionBlocker->SetVisible(false);
    for (const ContentDataPtr& button : _buttons)
        button->SetValueOverride(IsOn, false);
    ClearAnswerTime();
    HideDistraction();
    StepFeedback::EndOutdated(this);
}

void TrialLayout::BeginQuestion()
{
    BeginPresentation();
    // Comes after `BeginPresentation`, which resets it. Each question gets its own object, so a
    // report for an earlier question does not date this one.
    _question = std::make_shared<std::optional<Clock::Instant>>();
    Presentation::WhenShown(_question, [question = _question.get()](Clock::Instant shown) { *question = shown; });
}

ContentDataPtr TrialLayout::BindButton(const QString& key, Action answer)
{
    const ContentDataPtr& button = _buttons.emplace_back(Layout()->GetContent(key));
    button->AddCustomEvent(this, [this, button = button.get(), answer = std::move(answer)](PointerEventData& pointer) {
        if (!TryAnswer(pointer))
            return;
        button->SetValueOverride(IsOn, true);
        answer();
    });
    return button;
}

// The handler keeps a reference to the picture, which must therefore outlive it: pass a member,
// not a temporary.
void TrialLayout::BindPicture(const StimulusPicture& picture, std::function<void(Vector2)> answer)
{
    picture.Image()->AddCustomEvent(this, [this, &picture, answer = std::move(answer)](PointerEventData& pointer) {
        if (TryAnswer(pointer))
            answer(picture.RelativePoint(pointer.position));
    });
}

void TrialLayout::SetText(const ContentDataPtr& content, const QString& key)
{
    Localize(content, "Text", Loca::Get(key));
}

std::optional<QString> TrialLayout::Refusal(Clock::Instant pressTime) const
{
    if (!_question)
        return "";
    // After a pause the picture has to reach the screen again before it can be answered.
    const std::optional<Clock::Instant> screen = PresentationGate::ShownSince(Layout()->Object());
    if (!_question->has_value() || !screen)
        return "before the question had reached the screen";
    // The later of the two times counts. If the question was shown at 1000 ms and the screen came
    // back at 5000, a press at 5100 is refused and one at 5150 accepted. A press before that time
    // gives a negative difference and is refused too.
    if (const Clock::Instant shown = std::max(**_question, *screen); pressTime - shown < QuickestReaction)
        return Format("{0} ms after the question had reached the screen", Milliseconds(pressTime - shown));
    if (_lastAnswerPress && pressTime - *_lastAnswerPress < EventSystem::DoubleTapInterval())
        return Format("{0} ms after the press of the previous answer", Milliseconds(pressTime - *_lastAnswerPress));
    return std::nullopt;
}

bool TrialLayout::TryAnswer(const PointerEventData& pointer)
{
    if (const std::optional<QString> refusal = Refusal(pointer.pressTime)) {
        const auto step = ExerciseDefinition::CurrentStepAs<IStep>();
        if (!refusal->isEmpty())
            LogInfoFormat(this, "A press {0} answers nothing in step {1}.", *refusal, step ? step->StepId() : -1);
        return false;
    }
    // Set only for accepted presses, so refused ones do not prolong the double-tap interval.
    _lastAnswerPress = pointer.pressTime;
    BlockInput();
    return true;
}

}
