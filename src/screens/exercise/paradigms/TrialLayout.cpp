#include "screens/exercise/paradigms/TrialLayout.h"

#include "app/localization/Loca.h"
#include "host/app/Presentation.h"
#include "host/input/EventSystem.h"
#include "screens/exercise/paradigms/StepFeedback.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto IsOn = "IsOn";

}

void TrialLayout::BlockInput()
{
    _question.reset();
    _interactionBlocker->SetVisible(true);
}

void TrialLayout::BeginPresentation()
{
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

bool TrialLayout::TakesPress(Clock::Instant pressTime) const
{
    if (!_question || !_question->has_value() || pressTime - **_question < QuickestReaction)
        return false;
    return !_lastAnswerPress || pressTime - *_lastAnswerPress >= EventSystem::DoubleTapInterval();
}

bool TrialLayout::TryAnswer(const PointerEventData& pointer)
{
    if (!TakesPress(pointer.pressTime))
        return false;
    _lastAnswerPress = pointer.pressTime;
    BlockInput();
    return true;
}

}
