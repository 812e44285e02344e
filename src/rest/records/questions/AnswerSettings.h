/*
 * Describes what an answer may look like for text, number, date, time and choice questions.
 * Time-span bounds are text, so they must be parsed before they can be compared. A titled group
 * can hold further groups as well as choices, so code that looks for a choice has to descend
 * through every level.
 */
#pragma once

#include "rest/records/core/Record.h"
#include "rest/records/shared/Enums.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

// The constructor takes the members in this order, and `TextQuestion::Create` passes format, then
// placeholder, by position.
VELTARO_RECORD(TextQuestionSettings,
    (Format, Enums::TextFormat),
    (PlaceholderText, QString))

/// Both bounds are inclusive, and an absent one is no bound.
VELTARO_RECORD(AnswerRangeSettingsSingle,
    (MinValue, float),
    (MaxValue, float))

VELTARO_RECORD(NumberAnswerSettingsSingle,
    (Step, float),
    (PresentationType, Enums::NumberPresentation),
    (AnswerRange, AnswerRangeSettingsSingle),
    (PlaceholderText, QString))

VELTARO_RECORD(AnswerRangeSettingsDateTimeOffset,
    (MinValue, DateTimeOffset),
    (MaxValue, DateTimeOffset))

VELTARO_RECORD(DateTimeAnswerSettings,
    (PresentationType, Enums::DatePresentation, SetterOnly),
    (TimePlaceholderText, QString),
    (AnswerRange, AnswerRangeSettingsDateTimeOffset),
    (PlaceholderText, QString))

VELTARO_RECORD(AnswerRangeSettingsTimeSpan,
    (MinValue, QString),
    (MaxValue, QString))

VELTARO_RECORD(TimeAnswerSettings,
    (AnswerRange, AnswerRangeSettingsTimeSpan),
    (PlaceholderText, QString))

VELTARO_RECORD(AnswerChoice,
    (Id, QString),
    (Text, QString, Required),
    (IsSuggestedAnswer, bool, Local))

VELTARO_RECORD(TitledAnswersGroup,
    (Id, QString),
    (Title, QString, Required),
    (Choices, List<AnswerChoice>),
    (Groups, List<TitledAnswersGroup>))

VELTARO_RECORD(AnswerOptions,
    (MinAnswersCount, int),
    (MaxAnswersCount, int),
    (Choices, List<AnswerChoice>),
    (Groups, List<TitledAnswersGroup>))

}
