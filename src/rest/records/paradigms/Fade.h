/*
 * Carries the fade task, whose learning and retrieval phases have separate set, request and
 * response records but share the step and stimulus records. The step has no phase member, so the
 * phase has to be known from elsewhere before a set type is picked.
 */
#pragma once

#include "rest/records/core/StepAnswer.h"
#include "rest/records/shared/Enums.h"
#include "rest/records/shared/Shapes.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

VELTARO_RECORD(FadeStepResponse,
    (Id, int),
    (AssignmentId, int),
    (StimuliSetId, int),
    (Order, int),
    (ShowDirectFeedback, bool))

VELTARO_RECORD(FadeStimulusResponse,
    (Id, int),
    (Name, QString),
    (SceneType, Enums::SceneType))

VELTARO_RECORD(LearningFadeStimuliSetResponse,
    (Id, int),
    (Name, QString),
    (TemplateId, int),
    (Stimuli, List<FadeStimulusResponse>),
    (AnswerTime, QString),
    (IsRandomized, bool))

VELTARO_RECORD(RetrievalFadeStimuliSetResponse,
    (LearningFadeStimuliSetId, int),
    (Id, int),
    (Name, QString),
    (TemplateId, int),
    (Stimuli, List<FadeStimulusResponse>),
    (AnswerTime, QString),
    (IsRandomized, bool))

struct SaveLearningFadeAnswerRequest : StepAnswer<SaveLearningFadeAnswerRequest> {
    int StepIdentifier() const override { return StepId().value_or(-1); }

    // Learning answers are scene types, `Inside` or `Outside`, and the expected one is sent along
    // with the given one.
    VELTARO_MEMBERS(SaveLearningFadeAnswerRequest,
        (Answer, Enums::SceneType),
        (ExpectedAnswer, Enums::SceneType),
        VELTARO_TRIAL_MEMBERS)
};

struct SaveRetrievalFadeAnswerRequest : StepAnswer<SaveRetrievalFadeAnswerRequest> {
    int StepIdentifier() const override { return StepId().value_or(-1); }

    // Retrieval answers are `NotSure`, `Seen` or `NotSeen`, which is why this request cannot share
    // the learning type.
    VELTARO_MEMBERS(SaveRetrievalFadeAnswerRequest,
        (Answer, Enums::Recognition),
        (ExpectedAnswer, Enums::Recognition),
        VELTARO_TRIAL_MEMBERS)
};

// The retrieval counterpart also has a `LearningSessionId`, just as its stimuli set has the id of
// a learning set.
VELTARO_RECORD(LearningFadeAnswerResponse,
    (SessionId, int),
    (Answer, Enums::SceneType),
    (ExpectedAnswer, Enums::SceneType),
    VELTARO_TRIAL_MEMBERS)

VELTARO_RECORD(RetrievalFadeAnswerResponse,
    (SessionId, int),
    (LearningSessionId, int),
    (Answer, Enums::Recognition),
    (ExpectedAnswer, Enums::Recognition),
    VELTARO_TRIAL_MEMBERS)

}
