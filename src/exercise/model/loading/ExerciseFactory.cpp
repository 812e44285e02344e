/*
 * Turns the entries of an assignment into steps. The three makers each read the entry's kind, let
 * an overload of NewStep choose the class, and have Placed copy order and id; a missing value or
 * unknown kind raises on the way. ExerciseLoader calls them first. The grouping at the end comes
 * later, once the steps' records are loaded, and gathers the trials that share a stimulus set.
 */
#include "exercise/model/loading/ExerciseFactory.h"

#include "app/localization/Loca.h"
#include "exercise/model/ExerciseDefinition.h"
#include "exercise/model/steps/InformationStep.h"
#include "exercise/model/steps/QuestionSteps.h"

namespace Quorvane::Veltaro::ExerciseFactory {
namespace {

using namespace Api::Enums;

StepPtr NewStep(StaticStepType type)
{
    switch (type) {
    case StaticStepType::QuestionnaireIntroduction:
        return std::make_shared<QuestionnaireInformationStep>();
    case StaticStepType::Information:
        return std::make_shared<InformationStep>(DummyInformationStepModel{{}, Loca::Get("btn_continue").ToString()});
    }
    throw NotImplementedException(Format("Unknown kind of static step: {0}", type));
}

// Returns the question interface, not a plain step, because GetQuestionStep must still set the
// question's id and dependency.
std::shared_ptr<IQuestionStep> NewStep(QuestionType type)
{
    switch (type) {
    case QuestionType::MultipleChoice:
        return std::make_shared<MultipleChoiceQuestionStep>();
    case QuestionType::DateTime:
        return std::make_shared<DateTimeQuestionStep>();
    case QuestionType::Number:
        return std::make_shared<NumberQuestionStep>();
    case QuestionType::Text:
        return std::make_shared<TextQuestionStep>();
    case QuestionType::Time:
        return std::make_shared<TimeQuestionStep>();
    }
    throw ArgumentException(Format("Unknown kind of question: {0}", type));
}

StepPtr NewStep(Paradigm type)
{
    switch (type) {
    case Paradigm::FadeLearning:
        return std::make_shared<FadeLearningStep>();
    case Paradigm::FadeRetrieval:
        return std::make_shared<FadeRetrievalStep>();
    case Paradigm::PatternCompletion:
        return std::make_shared<PatternCompletionStep>();
    case Paradigm::PatternSeparation:
        return std::make_shared<PatternSeparationLearningStep>();
    case Paradigm::RepeatedLearning:
        return std::make_shared<RepeatedLearningStep>();
    case Paradigm::DigitSymbol:
        return std::make_shared<DigitSymbolStep>();
    case Paradigm::FaceName:
        return std::make_shared<FaceNameStep>();
    case Paradigm::VisionTest:
        return std::make_shared<VisionTestStep>();
    }
    throw NotImplementedException(Format("Unknown paradigm: {0}", type));
}

StepPtr Placed(StepPtr step, const auto& entry)
{
    // As a float, the order leaves room between whole numbers: ExerciseLoader puts a pause after
    // step 4 at 4.5.
    step->SetOrder(static_cast<float>(Required(entry.Order(), "Order")));
    step->SetStepId(Required(entry.Id(), "Id"));
    return step;
}

}

StepPtr GetStaticStep(ExerciseDefinition& exercise, const Api::StaticStepInfoResponse& entry)
{
    StepPtr step = Placed(NewStep(Required(entry.StepType(), "StepType")), entry);
    // Keyed by the step's pointer, so the very step that is returned must go into the exercise,
    // not a copy.
    exercise.OperationBeforeStep()[step] = std::make_shared<ClearInfoHistoryOperation>();
    return step;
}

StepPtr GetQuestionStep(const Api::QuestionStepDescriptionResponse& entry)
{
    const auto step = NewStep(Required(entry.QuestionType(), "QuestionType"));
    step->SetQuestionId(Required(entry.QuestionId(), "QuestionId"));
    // Handed on without Required: an entry that lacks a dependency does not raise.
    step->SetDependency(entry.Dependency());
    return Placed(step, entry);
}

StepPtr GetParadigmStep(const Api::ParadigmStepResponse& entry)
{
    return Placed(NewStep(Required(entry.ParadigmType(), "ParadigmType")), entry);
}

// Steps that are no trials, have no positive id or have a negative set id are left out. Trials 11,
// 12 and 13 with profiles A, B and A, all of one type, give two entries: A with 11 and 13, then B
// with 12.
StimulusSetProfiles GetParadigmStimulusSetProfiles(const StepList& steps)
{
    StimulusSetProfiles profiles;
    for (const StepPtr& step : steps) {
        const auto* trial = dynamic_cast<const IParadigmStep*>(step.get());
        if (!trial || trial->StepId() <= 0 || trial->Profile().SetId < 0)
            continue;
        // The sets of two paradigms can have the same id.
        auto profile = std::ranges::find_if(profiles, [trial](const StimulusSetProfileInfo& each) {
            return each.Identifier == trial->Profile() && each.Type == trial->Type();
        });
        // Inserting may move the vector's storage, so the iterator is taken anew from insert
        // before it is used below.
        if (profile == profiles.end())
            profile = profiles.insert(profile, {trial->Profile(), trial->Type()});
        profile->StepIds.push_back(trial->StepId());
    }
    return profiles;
}

}
