/*
 * Loads one profile of an exercise: Load picks a coroutine by paradigm type, which requests the
 * records, turns them into a stimulus set, builds a selector and gives it to the matching steps.
 * All requests of a profile share one LoadRetries object. The exercise is changed in place: new
 * sets are added to its list, and its steps are replaced by those that got their stimuli. A
 * selector has to be initialised before it reaches the steps, because they draw from it at once.
 */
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
    LoadRetriesPtr retries;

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
        // The stimulus type follows from the Convert overload that accepts an item. front() stands
        // inside decltype and is not run, so an empty list does no harm there.
        const auto& items = ItemsOf(record.Stimuli());
        using Stimulus = typename decltype(ModelConverter::Convert(items.front()))::element_type;

        for (const auto& known : exercise->StimulusSets()) {
            // The cast rejects sets of another stimulus type, whose ids may coincide. The variant
            // counts as well: set 4 loaded for variant 0 is reused for variant 0, while variant 1
            // gets a set of its own.
            const auto set = std::dynamic_pointer_cast<StimuliSet<Stimulus>>(known);
            if (set && set->Id() == id && set->Context() == Variant())
                return set;
        }
        StimulusList<Stimulus> stimuli;
        for (const auto& item : items)
            stimuli.push_back(ModelConverter::Convert(item));
        const auto set = std::make_shared<StimuliSet<Stimulus>>(id, Variant(), stimuli);
        // Registered at once, so that a later profile with the same id and variant shares these
        // stimuli.
        exercise->StimulusSets().push_back(set);
        return set;
    }

    template <class T>
    void AssignStepsToSelector(const SelectorPtr<T>& selector) const
    {
        // The survivors are gathered in a second list, as the exercise's own list is being walked.
        // If a step raises, that list is still whole.
        StepList kept;
        for (const StepPtr& step : exercise->Steps()) {
            auto* trial = dynamic_cast<IParadigmStepOf<T>*>(step.get());
            // The stimulus type alone does not settle it, since both fade paradigms use
            // FadeStimulus; the paradigm type and the profile's step ids must match too.
            const bool belongs =
                trial && trial->Type() == profile.Type && std::ranges::count(profile.StepIds, step->StepId()) > 0;
            // Foreign steps are kept without being touched. With five steps, three of them
            // belonging and needing one stimulus each, a selector that yields two leaves four: the
            // third belonging step is dropped.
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

/// `send` asks for the set's record.
template <class Send>
Routine LoadDefault(Job job, Send send)
{
    auto call = Retry(job.retries, std::move(send));
    co_await call.Run();
    const auto& record = Received(call.Last(), job.Failure());
    using TRecord = std::decay_t<decltype(record)>;
    const auto set = job.GetStimulusSet(job.SetId(), record);
    // Convert has no overload for face-name sets, so that branch must be discarded at compile
    // time. For them variant 0 means learning and any other variant retrieval.
    if constexpr (!std::same_as<TRecord, Api::FaceNameStimuliSetWithNamesResponse>)
        job.InitializeAndAssign(ModelConverter::Convert(record, set));
    else if (job.Variant() == 0)
        job.InitializeAndAssign(ModelConverter::ConvertForLearning(record, set));
    else
        job.InitializeAndAssign(ModelConverter::ConvertForRetrieval(record, set));
}

auto RequestFadeLearningSet(int id)
{
    // The id is captured by value, as the request may be sent again long after this function has
    // returned.
    return [id] { return Swagger::FadeLearningStimuliSetsApi().ApiV1ParadigmsFadeLearningStimuliSetsByIdGetYield(id); };
}

// The requests run one after the other, because the id of the learning set is known only from the
// retrieval record. Both sets are kept under this job's variant.
Routine LoadFadeRetrieval(Job job)
{
    auto call = Retry(job.retries, [id = job.SetId()] {
        return Swagger::FadeRetrievalStimuliSetsApi().ApiV1ParadigmsFadeRetrievalStimuliSetsByIdGetYield(id);
    });
    co_await call.Run();
    const auto& record = Received(call.Last(), job.Failure("stimulus set (not seen)"));
    const auto notSeenSet = job.GetStimulusSet(job.SetId(), record);

    const int learningId = Required(record.LearningFadeStimuliSetId(), "LearningFadeStimuliSetId");
    auto learningCall = Retry(job.retries, RequestFadeLearningSet(learningId));
    co_await learningCall.Run();
    const auto seenSet = job.GetStimulusSet(learningId,
        Received(learningCall.Last(), Format("could not load stimulus set (seen) with id {0}", learningId)));
    job.InitializeAndAssign(ModelConverter::Convert(record, seenSet, notSeenSet));
}

// Needs two answers: the set, found by its own id, and the vector, found by the id of the
// assignment.
Routine LoadRepeatedLearning(Job job)
{
    auto call = Retry(job.retries, [id = job.SetId()] {
        return Swagger::RepeatedLearningStimuliSetsApi().ApiV1ParadigmsRepeatedLearningStimuliSetsByIdGetYield(id);
    });
    co_await call.Run();
    const auto& record = Received(call.Last(), job.Failure());
    const auto set = job.GetStimulusSet(job.SetId(), record);

    auto vectorCall = Retry(job.retries, [id = job.exercise->AssignmentId()] {
        return Swagger::RepeatedLearningVectorApi()
            .ApiV1ParadigmsRepeatedLearningVectorByAssignmentIdGetYieldWithHttpInfo(id);
    });
    co_await vectorCall.Run();
    const auto& vector = Received(vectorCall.Last(), job.Failure("the vector of the stimulus set")).Data();

    const auto selector =
        ModelConverter::ConvertSetToRepeatedLearningSelector(record, set, ItemsOf(vector), job.Variant());
    // The converter reports a vector that does not fit by returning null, which must be caught
    // before the steps use the selector.
    if (!selector)
        throw UnrecoverableLoadException(Format("The vector does not fit the stimulus set with id {0}", job.SetId()));
    // Not InitializeAndAssign: the converter has already initialised this selector.
    job.AssignStepsToSelector(selector);
}

}

// Not a coroutine itself, so an unsupported paradigm raises at the call, not when the routine is
// run.
Routine Load(ExercisePtr exercise, StimulusSetProfileInfo profile, LoadRetriesPtr retries)
{
    // The coroutines take the job by value, since this local is gone once Load returns while they
    // may still be waiting for an answer.
    const Job job{std::move(exercise), std::move(profile), std::move(retries)};
    const int id = job.SetId();
    switch (job.profile.Type) {
    case ParadigmType::VisionTest:
        return LoadDefault(job,
            [id] { return Swagger::VisionTestStimuliSetsApi().ApiV1ParadigmsVisionTestStimuliSetsByIdGetYield(id); });
    case ParadigmType::FadeLearning:
        return LoadDefault(job, RequestFadeLearningSet(id));
    case ParadigmType::FadeRetrieval:
        return LoadFadeRetrieval(job);
    // Both levels use the same endpoint; the converter tells them apart by the record.
    case ParadigmType::PatternSeparationLevel1:
    case ParadigmType::PatternSeparationLevel2:
        return LoadDefault(job, [id] {
            return Swagger::PatternSeparationStimuliSetsApi().ApiV1ParadigmsPatternSeparationStimuliSetsByIdGetYield(
                id);
        });
    case ParadigmType::PatternCompletion:
        return LoadDefault(job, [id] {
            return Swagger::PatternCompletionStimuliSetsApi().ApiV1ParadigmsPatternCompletionStimuliSetsByIdGetYield(
                id);
        });
    case ParadigmType::DigitSymbol:
        return LoadDefault(job,
            [id] { return Swagger::DigitSymbolStimuliSetsApi().ApiV1ParadigmsDigitSymbolStimuliSetsByIdGetYield(id); });
    case ParadigmType::FaceName:
        return LoadDefault(job, [id] {
            return Swagger::FaceNameStimuliSetsApi().ApiV1ParadigmsFaceNameStimuliSetsByIdWithNamesGetYield(id);
        });
    case ParadigmType::RepeatedLearning:
        return LoadRepeatedLearning(job);
    default:
        throw NotImplementedException(Format("There are no stimulus sets for {0}.", job.profile.Type));
    }
}

}
