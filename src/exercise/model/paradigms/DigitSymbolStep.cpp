/*
 * Runs a digit-symbol trial, whose phase, learning or retrieval, comes from the backend record.
 * Showing the step broadcasts the request for its phase, and answers are checked against that
 * phase before the base class takes them. A record with neither phase is refused while loading.
 */
#include "exercise/model/paradigms/DigitSymbolStep.h"

#include "exercise/model/events/ParadigmArgs.h"
#include "exercise/model/selectors/DigitSymbolStimulusSelector.h"
#include "foundation/events/EventManager.h"
#include "foundation/logging/LogExtensions.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/paradigms/DigitSymbolStepsApi.h"

namespace Quorvane::Veltaro {

bool DigitSymbolStep::IsSameTypeAs(const IParadigmStep& other) const
{
    const auto* sibling = dynamic_cast<const DigitSymbolStep*>(&other);
    return sibling && sibling->IsLearning() == IsLearning();
}

void DigitSymbolStep::TriggerShow()
{
    if (IsLearning()) {
        // Drawn before the broadcast, so that listeners find the new symbol. Retrieval draws none
        // here.
        NextSymbol();
        Broadcast(this, ParadigmEvents::DigitSymbolLearningStepRequested, DigitSymbolRequestArgs(Shared(this)));
    } else if (IsRetrieval()) {
        Broadcast(this, ParadigmEvents::DigitSymbolRetrievalStepRequested, DigitSymbolRequestArgs(Shared(this)));
    } else {
        throw InvalidOperationException("A digit-symbol step is either learning or retrieval.");
    }
}

void DigitSymbolStep::AnswerRaw(Api::StepAnswerPtr answer)
{
    // The casts only look at the answer; ownership moves on in the last branch alone. An answer of
    // the wrong phase is dropped.
    if (dynamic_cast<const Api::SaveDigitSymbolLearningAnswerRequest*>(answer.get()) && IsRetrieval())
        Refuse("Non-Retrieval-Answer passed to retrieval step!");
    else if (dynamic_cast<const Api::SaveDigitSymbolRetrievalAnswerRequest*>(answer.get()) && IsLearning())
        Refuse("Non-Learning-Answer passed to learning step!");
    else
        BaseParadigmStep::AnswerRaw(std::move(answer));
}

void DigitSymbolStep::Refuse(const char* reason)
{
    LogErrorFormat(this, "{0} - marking as answered to not break the app.", reason);
    // Without this the step would stay open, as the refused answer never reaches the base class.
    SetIsAnswered(true);
}

bool DigitSymbolStep::HasPhase(Api::Enums::Phase phase) const
{
    // With no phase known the result is false for whichever phase is asked about, so false does
    // not imply the other one.
    if (ApiModel() && ApiModel()->Phase())
        return ApiModel()->Phase() == phase;
    LogError(this, "Cannot detect if learning or retrieval: api model is not fully initialized");
    return false;
}

SetPtr<DigitSymbolStimulus> DigitSymbolStep::StimuliSet() const
{
    // Null both when no selector is set and when it is of another kind.
    const auto* selector = dynamic_cast<const DigitSymbolStimulusSelector*>(_selector.get());
    return selector ? selector->StimuliSet() : nullptr;
}

void DigitSymbolStep::NextSymbol()
{
    // Without a selector, or once it has run out, the previous symbol stays. Only the stimulus is
    // taken over; the settings that come with it are not applied.
    if (const auto data = _selector ? _selector->GetNextStimulusData() : std::nullopt)
        _stimulus = data->Stimulus;
}

auto DigitSymbolStep::GetModelYield() -> ModelYield
{
    return Api::Swagger::DigitSymbolStepsApi().ApiV1ParadigmsDigitSymbolStepsByIdGetYield(StepId());
}

void DigitSymbolStep::ApplyApiModelData(const Api::DigitSymbolStepResponse&)
{
    // Better a failed load than a step that cannot be shown.
    if (!IsLearning() && !IsRetrieval())
        throw ExerciseLoadException(Format("Step {0} is neither learning nor retrieval.", StepId()));
}

}
