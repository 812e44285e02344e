/*
 * Carries the digit-symbol task: a step names its stimuli set and phase, the set holds symbols
 * drawn as gestures, and the answers go back in one request per step. A gesture is a list of
 * lines, and a line is a list of normalized points, so the records are declared from the inside
 * out. The `Gesture` member spells its type `Api::Gesture` because the two share a name. The item
 * macro has no trailing comma, so the record that uses it supplies the separators.
 */
#pragma once

#include "rest/records/core/StepAnswer.h"
#include "rest/records/shared/Enums.h"
#include "rest/records/shared/Polygon.h"
#include "rest/records/shared/Shapes.h"

// clang-format off
#define VELTARO_SYMBOL_ITEM_MEMBERS \
    (AnswerDate, DateTimeOffset), \
    (StimulusId, int), \
    (ReactionTime, QString), \
    (UId, Guid)

namespace Quorvane::Veltaro::Api {

/// The answer of either phase, so that one kind of step can send both.
class ISaveDigitSymbolAnswerRequest : public IStepAnswerRequest { };

VELTARO_RECORD(DigitSymbolStepResponse,
    (Id, int),
    (AssignmentId, int),
    (StimuliSetId, int),
    (Phase, Enums::Phase),
    (Order, int),
    (ShowDirectFeedback, bool))

VELTARO_RECORD(Line,
    (Points, List<NormalizedPoint>),
    (ClosedLine, bool))

VELTARO_RECORD(Gesture, (Lines, List<Line>))

VELTARO_RECORD(DigitSymbolStimulusResponse,
    (Id, int),
    (Name, QString),
    (Gesture, Api::Gesture))

VELTARO_RECORD(DigitSymbolStimuliSetResponse,
    VELTARO_STIMULI_SET_MEMBERS,
    (Stimuli, List<DigitSymbolStimulusResponse>),
    (StepDuration, QString),
    (IsRandomized, bool),
    (RetrievalStepDuration, QString))

VELTARO_RECORD(DigitSymbolLearningAnswerDataRequest,
    (Number, int),
    (Similarity, float),
    (IsCorrected, bool),
    VELTARO_SYMBOL_ITEM_MEMBERS)

struct SaveDigitSymbolLearningAnswerRequest : StepAnswer<SaveDigitSymbolLearningAnswerRequest, ISaveDigitSymbolAnswerRequest> {
    // The getter yields an optional, so an absent step id becomes -1, while a present one, 42 for
    // example, is returned unchanged.
    int StepIdentifier() const override { return StepId().value_or(-1); }

    VELTARO_MEMBERS(SaveDigitSymbolLearningAnswerRequest,
        (StepId, int),
        (StepStatus, Enums::StepStatus),
        (Answers, List<DigitSymbolLearningAnswerDataRequest>))
};

// The request nests its answers in one list under a step; here the step id and status stand beside
// the values of a single answer.
VELTARO_RECORD(DigitSymbolLearningAnswerResponse,
    (SessionId, int),
    (StepId, int),
    (StepStatus, Enums::StepStatus),
    (Number, int),
    (Similarity, float),
    (IsCorrected, bool),
    VELTARO_SYMBOL_ITEM_MEMBERS)

VELTARO_RECORD(DigitSymbolRetrievalAnswerDataRequest,
    (ExpectedAnswer, int),
    (Answer, int),
    VELTARO_SYMBOL_ITEM_MEMBERS)

struct SaveDigitSymbolRetrievalAnswerRequest : StepAnswer<SaveDigitSymbolRetrievalAnswerRequest, ISaveDigitSymbolAnswerRequest> {
    int StepIdentifier() const override { return StepId().value_or(-1); }

    // Differs from the learning request in its items, which pair the expected number with the
    // given one instead of carrying a similarity.
    VELTARO_MEMBERS(SaveDigitSymbolRetrievalAnswerRequest,
        (StepId, int),
        (StepStatus, Enums::StepStatus),
        (Answers, List<DigitSymbolRetrievalAnswerDataRequest>))
};

VELTARO_RECORD(DigitSymbolRetrievalAnswerResponse,
    (SessionId, int),
    (StepId, int),
    (StepStatus, Enums::StepStatus),
    (ExpectedAnswer, int),
    (Answer, int),
    VELTARO_SYMBOL_ITEM_MEMBERS)

}
