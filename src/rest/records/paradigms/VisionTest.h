/*
 * Carries the vision test: its step and stimuli, the answer to a trial, and a closing summary with
 * the result and the device's measurements. Both requests are step answers, but they identify
 * themselves with fixed negative numbers instead of a step id from the data.
 */
#pragma once

#include "rest/records/core/StepAnswer.h"
#include "rest/records/shared/Enums.h"
#include "rest/records/shared/Polygon.h"
#include "rest/records/shared/Shapes.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

VELTARO_RECORD(VisionTestAnswerResponse,
    (SessionId, int),
    VELTARO_TAP_MEMBERS,
    VELTARO_TRIAL_MEMBERS)

VELTARO_RECORD(VisionTestStimulusResponse,
    (Id, int),
    (Name, QString))

VELTARO_RECORD(VisionTestStepResponse,
    (Id, int),
    (AssignmentId, int),
    (StimuliSetId, int),
    (Order, int),
    (ShowDirectFeedback, bool))

VELTARO_RECORD(VisionTestStimuliSetResponse,
    (Id, int),
    (Name, QString),
    (TemplateId, int),
    (AssignmentId, int),
    (Stimuli, List<VisionTestStimulusResponse>),
    (AnswerTime, QString),
    (IsRandomized, bool))

struct SaveVisionTestAnswerRequest : StepAnswer<SaveVisionTestAnswerRequest> {
    // Must stay different from -124 and -123, which the two summary requests use, and from the -1
    // that other requests return for an absent step id.
    static constexpr int VisionTestStepFakeStepId = -125;
    int StepIdentifier() const override { return VisionTestStepFakeStepId; }

    VELTARO_MEMBERS(SaveVisionTestAnswerRequest,
        VELTARO_TAP_MEMBERS,
        VELTARO_TRIAL_MEMBERS)
};

/// The result of a vision test, with the problems that the participant had.
struct VisionTestSummaryRequest : StepAnswer<VisionTestSummaryRequest> {
    static constexpr int VisionTestSummaryFakeStepId = -124;
    // There is no step id among the members below, so the constant is what satisfies the
    // step-answer interface.
    int StepIdentifier() const override { return VisionTestSummaryFakeStepId; }

    VELTARO_MEMBERS(VisionTestSummaryRequest,
        (SubjectHadProblems, bool),
        (SubjectEvaluationProblem, Enums::VisionProblem),
        (VisionTestResult, float),
        (DeviceModel, QString),
        (DeviceDiagonalSizeInCm, float),
        (SessionId, int))
};

}
