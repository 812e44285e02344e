/*
 * Defines the commands that add or update a question, one pair for each kind of answer, and the
 * list item for existing questions. The shared members come from a macro that takes the settings
 * type and the translation type: with NumberAnswerSettings as Kind, it yields a required Settings
 * member of that type. The macro ends without a comma, so it has to come last or be followed by
 * one. Type names in it are looked up where it is used, inside the namespace below.
 */
#pragma once

#include "rest/records/authoring/QuestionLocalizations.h"
#include "rest/records/core/Record.h"
#include "rest/records/questions/AnswerSettings.h"
#include "rest/records/questions/Questions.h"
#include "rest/records/shared/Enums.h"

// clang-format off
#define VELTARO_QUESTION_COMMAND_MEMBERS(Kind, Translation) \
    (Settings, Kind, Required), \
    (Text, QString, Required), \
    (ShortName, QString, Required), \
    (Description, QuestionDescription), \
    (Localizations, List<Translation>)

namespace Quorvane::Veltaro::Api {

// Settings records come first because the commands hold them as members. Each update differs from
// its add by a leading, required Version. Number, text and time questions share one translation
// type; multiple choice and date-time questions have their own, since their answers hold other
// texts. Settings and translation must be chosen together, as nothing in the macro checks that
// they match.
VELTARO_RECORD(NumberAnswerSettings,
    (Step, float),
    (PresentationType, Enums::NumberPresentation),
    (AnswerRange, AnswerRangeSettingsSingle),
    (PlaceholderText, QString))

VELTARO_RECORD(DateTimeAnswerSettingsRequest,
    (PresentationType, Enums::DatePresentation),
    (TimePlaceholderText, QString),
    (AnswerRange, AnswerRangeSettingsDateTimeOffset),
    (PlaceholderText, QString))

VELTARO_RECORD(AddNumberQuestionCommand,
    VELTARO_QUESTION_COMMAND_MEMBERS(NumberAnswerSettings, QuestionLocalizationInfoAnswerSettingsLocalization))

VELTARO_RECORD(UpdateNumberQuestionCommand,
    (Version, Guid, Required),
    VELTARO_QUESTION_COMMAND_MEMBERS(NumberAnswerSettings, QuestionLocalizationInfoAnswerSettingsLocalization))

VELTARO_RECORD(AddTextQuestionCommand,
    VELTARO_QUESTION_COMMAND_MEMBERS(TextQuestionSettings, QuestionLocalizationInfoAnswerSettingsLocalization))

VELTARO_RECORD(UpdateTextQuestionCommand,
    (Version, Guid, Required),
    VELTARO_QUESTION_COMMAND_MEMBERS(TextQuestionSettings, QuestionLocalizationInfoAnswerSettingsLocalization))

VELTARO_RECORD(AddTimeQuestionCommand,
    VELTARO_QUESTION_COMMAND_MEMBERS(TimeAnswerSettings, QuestionLocalizationInfoAnswerSettingsLocalization))

VELTARO_RECORD(UpdateTimeQuestionCommand,
    (Version, Guid, Required),
    VELTARO_QUESTION_COMMAND_MEMBERS(TimeAnswerSettings, QuestionLocalizationInfoAnswerSettingsLocalization))

VELTARO_RECORD(AddMultipleChoiceQuestionCommand,
    VELTARO_QUESTION_COMMAND_MEMBERS(AnswerOptions, QuestionLocalizationInfoMultipleChoiceAnswersLocalization))

VELTARO_RECORD(UpdateMultipleChoiceQuestionCommand,
    (Version, Guid, Required),
    VELTARO_QUESTION_COMMAND_MEMBERS(AnswerOptions, QuestionLocalizationInfoMultipleChoiceAnswersLocalization))

VELTARO_RECORD(CreateDateTimeQuestionRequest,
    VELTARO_QUESTION_COMMAND_MEMBERS(DateTimeAnswerSettingsRequest, QuestionLocalizationInfoDateTimeAnswerSettingsLocalization))

VELTARO_RECORD(UpdateDateTimeQuestionRequest,
    (Version, Guid, Required),
    VELTARO_QUESTION_COMMAND_MEMBERS(DateTimeAnswerSettingsRequest, QuestionLocalizationInfoDateTimeAnswerSettingsLocalization))

VELTARO_RECORD(QuestionsListItem,
    (Id, int, ReadOnly),
    (Text, QString, ReadOnly),
    (AnswerType, Enums::QuestionType, SetterOnly))

}
