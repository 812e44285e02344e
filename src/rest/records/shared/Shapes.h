#pragma once

#include "rest/records/shared/Enums.h"
#include "rest/records/shared/Polygon.h"

// Runs of members that several records share.

// clang-format off
/// What every answer to one stimulus carries.
#define VELTARO_TRIAL_MEMBERS \
    (StepId, int), \
    (AnswerDate, DateTimeOffset), \
    (StimulusId, int), \
    (StepStatus, Enums::StepStatus), \
    (ReactionTime, QString)

/// An answer that is given by tapping a difference, or by saying that there is none.
#define VELTARO_TAP_MEMBERS \
    (Answer, Enums::Sameness), \
    (ExpectedAnswer, Enums::Sameness), \
    (ClickedPosition, NormalizedPoint), \
    (Distance, float)

/// The times are time spans as text.
#define VELTARO_TIMING_MEMBERS \
    (AnswerTime, QString), \
    (MemorizationTime, QString), \
    (DistractionTime, QString), \
    (IsRandomized, bool)

/// What names a stimulus set.
#define VELTARO_STIMULI_SET_MEMBERS \
    (Id, int), \
    (Name, QString), \
    (AssignmentId, int), \
    (TemplateId, int)

/// When an assignment comes.
#define VELTARO_PLAN_MEMBERS \
    (DependsOnAssignmentId, int), \
    (WaitingPeriod, QString), \
    (TrackTitle, QString), \
    (SchedulingStrategy, Enums::SchedulingStrategy)

/// What a scientist says about a study.
#define VELTARO_STUDY_MEMBERS \
    (Title, QString, Required), \
    (IsCitizenScience, bool), \
    (Description, QString), \
    (Companion, bool), \
    (SupportedLanguages, List<QString>)
// clang-format on
