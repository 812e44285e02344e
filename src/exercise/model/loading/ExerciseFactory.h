#pragma once

#include "exercise/model/paradigms/IParadigmStep.h"
#include "rest/records/sessions/Assignments.h"

namespace Quorvane::Veltaro {

class ExerciseDefinition;

/// The steps that take their stimuli from one selector.
struct StimulusSetProfileInfo {
    ProfileIdentifier Identifier;
    ParadigmType Type;
    std::vector<int> StepIds;
};

/// In the order of their first steps, which is the order of the random draws.
using StimulusSetProfiles = std::vector<StimulusSetProfileInfo>;

/// Makes the step for an entry of an assignment. An entry that is incomplete or of an unknown kind raises.
namespace ExerciseFactory {

StepPtr GetStaticStep(ExerciseDefinition& exercise, const Api::StaticStepInfoResponse& entry);
StepPtr GetQuestionStep(const Api::QuestionStepDescriptionResponse& entry);
StepPtr GetParadigmStep(const Api::ParadigmStepResponse& entry);

StimulusSetProfiles GetParadigmStimulusSetProfiles(const StepList& steps);

}

}
