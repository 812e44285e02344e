/*
 * Defines the commands that add or update questions within a template, and the records for
 * question set templates. The macro lists the same members as the one for ordinary questions plus
 * a required TemplateId, so a member added to one is not added to the other. Settings types such
 * as NumberAnswerSettings come from the included question commands. Every update command puts a
 * required Version ahead of the macro's members.
 */
#pragma once

#include "rest/records/authoring/QuestionCommands.h"
#include "rest/records/authoring/QuestionLocalizations.h"
#include "rest/records/core/Record.h"
#include "rest/records/questions/AnswerSettings.h"
#include "rest/records/questions/Questions.h"
#include "rest/records/shared/Enums.h"

// clang-format off
#define VELTARO_TEMPLATE_COMMAND_MEMBERS(Kind, Translation) \
    (Settings, Kind, Required), \
    (Text, QString, Required), \
    (ShortName, QString, Required), \
    (TemplateId, int, Required), \
    (Description, QuestionDescription), \
    (Localizations, List<Translation>)

namespace Quorvane::Veltaro::Api {

// The pairs cover number, text, time and multiple choice; there is none for date-time. Further
// down, QuestionSetTemplateItemResponse is flat where the commands are nested: the description is
// split into a short and a long text, and the answers are a single text with AnswerType beside it.
// It therefore cannot be reused as a command. It also has to precede QuestionSetTemplateResponse,
// which lists it.
VELTARO_RECORD(AddNumberTemplateQuestionCommand,
    VELTARO_TEMPLATE_COMMAND_MEMBERS(NumberAnswerSettings, QuestionLocalizationInfoAnswerSettingsLocalization))

VELTARO_RECORD(UpdateNumberTemplateQuestionCommand,
    (Version, Guid, Required),
    VELTARO_TEMPLATE_COMMAND_MEMBERS(NumberAnswerSettings, QuestionLocalizationInfoAnswerSettingsLocalization))

VELTARO_RECORD(AddTextTemplateQuestionCommand,
    VELTARO_TEMPLATE_COMMAND_MEMBERS(TextQuestionSettings, QuestionLocalizationInfoAnswerSettingsLocalization))

VELTARO_RECORD(UpdateTextTemplateQuestionCommand,
    (Version, Guid, Required),
    VELTARO_TEMPLATE_COMMAND_MEMBERS(TextQuestionSettings, QuestionLocalizationInfoAnswerSettingsLocalization))

VELTARO_RECORD(AddTimeTemplateQuestionCommand,
    VELTARO_TEMPLATE_COMMAND_MEMBERS(TimeAnswerSettings, QuestionLocalizationInfoAnswerSettingsLocalization))

VELTARO_RECORD(UpdateTimeTemplateQuestionCommand,
    (Version, Guid, Required),
    VELTARO_TEMPLATE_COMMAND_MEMBERS(TimeAnswerSettings, QuestionLocalizationInfoAnswerSettingsLocalization))

VELTARO_RECORD(AddMultipleChoiceTemplateQuestionCommand,
    VELTARO_TEMPLATE_COMMAND_MEMBERS(AnswerOptions, QuestionLocalizationInfoMultipleChoiceAnswersLocalization))

VELTARO_RECORD(UpdateMultipleChoiceTemplateQuestionCommand,
    (Version, Guid, Required),
    VELTARO_TEMPLATE_COMMAND_MEMBERS(AnswerOptions, QuestionLocalizationInfoMultipleChoiceAnswersLocalization))

VELTARO_RECORD(UpsertQuestionSetTemplateRequest, (Category, QString, Required))

VELTARO_RECORD(CreateQuestionSetTemplateRequest, (Category, QString, Required))

VELTARO_RECORD(QuestionSetTemplateCategoryResponse, (Category, QString))

VELTARO_RECORD(QuestionSetTemplateItemResponse,
    (Id, int),
    (TemplateId, int),
    (Text, QString),
    (ShortName, QString),
    (ShortDescription, QString),
    (LongDescription, QString),
    (AnswerType, Enums::QuestionType),
    (AnswersInformation, QString),
    (CreatedById, int))

VELTARO_RECORD(QuestionSetTemplateResponse,
    (Id, int),
    (Items, List<QuestionSetTemplateItemResponse>),
    (Category, QString),
    (CreatedById, int))

}
