/*
 * Carries the repeated-learning task from the step of a run, through its stimuli with their areas,
 * to the saved answer. Two records name members that take the lead in their output, and the vector
 * record sets a lower-case key for its stimulus id.
 */
#pragma once

#include "rest/records/core/StepAnswer.h"
#include "rest/records/shared/Enums.h"
#include "rest/records/shared/Polygon.h"
#include "rest/records/shared/Shapes.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

VELTARO_RECORD(RepeatedLearningStepResponse,
    (Id, int),
    (Run, Enums::Run),
    (AssignmentId, int),
    (StimuliSetId, int),
    (Order, int),
    (ShowDirectFeedback, bool))

struct RepeatedLearningStimulusResponse {
    // Holds two member names parted by a space. They must match the names in the list below, so a
    // rename has to be made in both places.
    static constexpr auto FirstInJson = "StimulusType TrainingStimulus";

    VELTARO_MEMBERS(RepeatedLearningStimulusResponse,
        (Id, int),
        (Name, QString),
        (StimulusType, Enums::StimulusType),
        (Areas, List<Polygon>),
        (TrainingStimulus, bool, Plain))
};

VELTARO_RECORD(RepeatedLearningStimuliSetResponse,
    VELTARO_STIMULI_SET_MEMBERS,
    (Stimuli, List<RepeatedLearningStimulusResponse>),
    VELTARO_TIMING_MEMBERS)

/// `Selection` 1 shows the stimulus unchanged the second time.
VELTARO_RECORD(RepeatedLearningVectorResponse,
    (StimulusId, int, Key("stimulusid")),
    (Selection, int))

struct SaveRepeatedLearningAnswerRequest : StepAnswer<SaveRepeatedLearningAnswerRequest> {
    int StepIdentifier() const override { return StepId().value_or(-1); }
    static constexpr auto FirstInJson = "AnswerNumber";
    // `Answer` is declared first, yet both constants name `AnswerNumber`; moving members in the
    // list does not replace them.
    static constexpr auto FirstInHash = "AnswerNumber";

    VELTARO_MEMBERS(SaveRepeatedLearningAnswerRequest,
        (Answer, Enums::Sameness),
        (AnswerNumber, Enums::AnswerNumber),
        (ExpectedAnswer, Enums::Sameness),
        (ClickedPosition, NormalizedPoint),
        (Distance, float),
        VELTARO_TRIAL_MEMBERS)
};

// Takes its tap members from the macro, while the request spells out position and distance itself,
// so a change to the macro reaches this record alone.
VELTARO_RECORD(RepeatedLearningAnswerResponse,
    (SessionId, int),
    VELTARO_TAP_MEMBERS,
    VELTARO_TRIAL_MEMBERS)

}
