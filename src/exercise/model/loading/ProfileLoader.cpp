#include "exercise/model/loading/ProfileLoader.h"

#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/loading/ModelConverter.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/paradigms/DigitSymbolStimuliSetsApi.h"
#include "rest/endpoints/paradigms/FaceNameStimuliSetsApi.h"
#include "rest/endpoints/paradigms/FadeLearningStimuliSetsApi.h"
#include "rest/endpoints/paradigms/FadeRetrievalStimuliSetsApi.h"
#include "rest/endpoints/paradigms/PatternCompletionStimuliSetsApi.h"
#include "rest/endpoints/paradigms/PatternSeparationStimuliSetsApi.h"
#include "rest/endpoints/paradigms/RepeatedLearningStimuliSetsApi.h"
#include "rest/endpoints/paradigms/RepeatedLearningVectorApi.h"
#include "rest/endpoints/paradigms/VisionTestStimuliSetsApi.h"

namespace Quorvane::Veltaro::ProfileLoader {
namespace {

using Api::Swagger;

/// One profile of one exercise, while it is loaded.
struct Job {
    ExercisePtr exercise;
    StimulusSetProfileInfo profile;

    int SetId() const { return profile.Identifier.SetId; }
    int Variant() const { return profile.Identifier.Variant; }
    QString Failure(const char* what = "stimulus set") const
    {
        return Format("could not load {0} with id {1}", what, profile.Identifier);
    }

    /// The exercise's set of that id for this variant, made from the record if it is new.
    template <class TRecord>
    auto GetStimulusSet(int id, const TRecord& record) const
    {
        const auto& items = ItemsOf(record.Stimuli());
        using Stimulus = typename decltype(ModelConverter::Convert(items.front()))::element_type;

        for (const auto& known : exercise->StimulusSets()) {
            const auto set = std::dynamic_pointer_cast<StimuliSet<Stimulus>>(known);
            if (set && set->Id() == id && set->Context() == Variant())
                return set;
        }
        StimulusList<Stimulus> stimuli;
        for (const auto& item : items)
            stimuli.push_back(ModelConverter::Convert(item));
        const auto set = std::make_shared<StimuliSet<Stimulus>>(id, Variant(), stimuli);
        exercise->StimulusSets().push_back(set);
        return set;
    }

    template <class T>
    void AssignStepsToSelector(const SelectorPtr<T>& selector) const
    {
        StepList kept;
        for (const StepPtr& step : exercise->Steps()) {
            auto* trial = dynamic_cast<IParadigmStepOf<T>*>(step.get());
            const bool belongs =
                trial && trial->Type() == profile.Type && std::ranges::count(profile.StepIds, step->StepId()) > 0;
            if (!belongs || trial->TrySetSelector(selector))
                kept.push_back(step);
        }
        exercise->Steps() = std::move(kept);
    }

    template <class T>
    void InitializeAndAssign(const SelectorPtr<T>& selector) const
    {
        selector->Initialize(Variant());
        AssignStepsToSelector(selector);
    }
};

template <class TRecord>
Routine LoadDefault(Job job, std::shared_ptr<Api::WaitForAsyncCall<TRecord>> call)
{
    co_await call;
    const TRecord& record = Received(*call, job.Failure());
    const auto set = job.GetStimulusSet(job.SetId(), record);
    if constexpr (!std::same_as<TRecord, Api::FaceNameStimuliSetWithNamesResponse>)
        job.InitializeAndAssign(ModelConverter::Convert(record, set));
    else if (job.Variant() == 0)
        job.InitializeAndAssign(ModelConverter::ConvertForLearning(record, set));
    else
        job.InitializeAndAssign(ModelConverter::ConvertForRetrieval(record, set));
}

auto RequestFadeLearningSet(int id)
{
    return Swagger::FadeLearningStimuliSetsApi().ApiV1ParadigmsFadeLearningStimuliSetsByIdGetYield(id);
}

Routine LoadFadeRetrieval(Job job)
{
    const auto call =
        Swagger::FadeRetrievalStimuliSetsApi().ApiV1ParadigmsFadeRetrievalStimuliSetsByIdGetYield(job.SetId());
    co_await call;
    const auto& record = Received(*call, job.Failure("stimulus set (not seen)"));
    const auto notSeenSet = job.GetStimulusSet(job.SetId(), record);

    const int learningId = Required(record.LearningFadeStimuliSetId(), "LearningFadeStimuliSetId");
    const auto learningCall = RequestFadeLearningSet(learningId);
    co_await learningCall;
    const auto seenSet = job.GetStimulusSet(
        learningId, Received(*learningCall, Format("could not load stimulus set (seen) with id {0}", learningId)));
    job.InitializeAndAssign(ModelConverter::Convert(record, seenSet, notSeenSet));
}

Routine LoadRepeatedLearning(Job job)
{
    const auto call =
        Swagger::RepeatedLearningStimuliSetsApi().ApiV1ParadigmsRepeatedLearningStimuliSetsByIdGetYield(job.SetId());
    co_await call;
    const auto& record = Received(*call, job.Failure());
    const auto set = job.GetStimulusSet(job.SetId(), record);

    const auto vectorCall =
        Swagger::RepeatedLearningVectorApi().ApiV1ParadigmsRepeatedLearningVectorByAssignmentIdGetYieldWithHttpInfo(
            job.exercise->AssignmentId());
    co_await vectorCall;
    const auto& vector = Received(*vectorCall, job.Failure("the vector of the stimulus set")).Data();

    const auto selector =
        ModelConverter::ConvertSetToRepeatedLearningSelector(record, set, ItemsOf(vector), job.Variant());
    if (!selector)
        throw UnrecoverableLoadException(Format("The vector does not fit the stimulus set with id {0}", job.SetId()));
    job.AssignStepsToSelector(selector);
}

}

Routine Load(ExercisePtr exercise, StimulusSetProfileInfo profile)
{
    const Job job{std::move(exercise), std::move(profile)};
    const int id = job.SetId();
    switch (job.profile.Type) {
    case ParadigmType::VisionTest:
        return LoadDefault(
            job, Swagger::VisionTestStimuliSetsApi().ApiV1ParadigmsVisionTestStimuliSetsByIdGetYield(id));
    case ParadigmType::FadeLearning:
        return LoadDefault(job, RequestFadeLearningSet(id));
    case ParadigmType::FadeRetrieval:
        return LoadFadeRetrieval(job);
    case ParadigmType::PatternSeparationLevel1:
    case ParadigmType::PatternSeparationLevel2:
        return LoadDefault(
            job, Swagger::PatternSeparationStimuliSetsApi().ApiV1ParadigmsPatternSeparationStimuliSetsByIdGetYield(id));
    case ParadigmType::PatternCompletion:
        return LoadDefault(
            job, Swagger::PatternCompletionStimuliSetsApi().ApiV1ParadigmsPatternCompletionStimuliSetsByIdGetYield(id));
    case ParadigmType::DigitSymbol:
        return LoadDefault(
            job, Swagger::DigitSymbolStimuliSetsApi().ApiV1ParadigmsDigitSymbolStimuliSetsByIdGetYield(id));
    case ParadigmType::FaceName:
        return LoadDefault(
            job, Swagger::FaceNameStimuliSetsApi().ApiV1ParadigmsFaceNameStimuliSetsByIdWithNamesGetYield(id));
    case ParadigmType::RepeatedLearning:
        return LoadRepeatedLearning(job);
    default:
        throw NotImplementedException(Format("There are no stimulus sets for {0}.", job.profile.Type));
    }
}

}
