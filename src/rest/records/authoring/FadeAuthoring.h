/*
 * Defines the records for authoring fade stimuli, learning and retrieval stimuli sets, set
 * templates and steps. A retrieval set names the learning set it belongs to, so the learning set's
 * id must be known first.
 */
#pragma once

#include "rest/records/core/Record.h"
#include "rest/records/shared/Enums.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

// Unlike the step requests for digit-symbol or face-name tasks, this one has no Phase. Templates
// do carry a Phase and so cover both kinds with one record, whereas the sets have a separate
// create request for each kind.
VELTARO_RECORD(CreateFadeStepsRequest,
    (Order, int),
    (ShowDirectFeedback, bool))

VELTARO_RECORD(CreateLearningFadeStimuliSetFromTemplateRequest, (Name, QString, Required))

VELTARO_RECORD(CreateRetrievalFadeStimuliSetFromTemplateRequest,
    (LearningFadeStimuliSetId, int),
    (Name, QString, Required))

VELTARO_RECORD(ModifyFadeStimulusRequest,
    (Name, QString),
    (SceneType, Enums::SceneType))

VELTARO_RECORD(UpsertFadeStimuliSetTemplateRequest,
    (Phase, Enums::Phase),
    (StimuliIds, List<std::optional<int>>),
    (Order, int),
    (AnswerTime, QString),
    (IsRandomized, bool))

VELTARO_RECORD(FadeStimuliSetTemplateResponse,
    (Id, int),
    (Phase, Enums::Phase),
    (StimuliIds, List<std::optional<int>>),
    (Order, int),
    (AnswerTime, QString),
    (IsRandomized, bool))

VELTARO_RECORD(CreateFadeStimulusRequest,
    (Name, QString),
    (SceneType, Enums::SceneType))

VELTARO_RECORD(CreateLearningFadeStimuliSetRequest,
    (Name, QString, Required),
    (FadeStimuliIds, List<std::optional<int>>),
    (AnswerTime, QString),
    (IsRandomized, bool))

VELTARO_RECORD(CreateRetrievalFadeStimuliSetRequest,
    (LearningFadeStimuliSetId, int),
    (Name, QString, Required),
    (FadeStimuliIds, List<std::optional<int>>),
    (AnswerTime, QString),
    (IsRandomized, bool))

}
