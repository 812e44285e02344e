/*
 * Defines the translations of a question in two forms, one sent inside question commands and one
 * returned. Each form is a macro that takes the type of the translated answers.
 */
#pragma once

#include "rest/records/core/Record.h"
#include "rest/records/questions/Questions.h"

// clang-format off
#define VELTARO_SENT_TRANSLATION_MEMBERS(Answers) \
    (AnswersInformation, Answers), \
    (LanguageCode, QString), \
    (Text, QString), \
    (Description, QuestionDescription)

// Differs from the sent form in three ways: it adds QuestionId, calls the answers
// AnswersLocalization and calls the description QuestionDescription. That last name equals its
// type's name, hence the Api:: in front of the type.
#define VELTARO_STORED_TRANSLATION_MEMBERS(Answers) \
    (AnswersLocalization, Answers), \
    (QuestionId, int), \
    (LanguageCode, QString), \
    (Text, QString), \
    (QuestionDescription, Api::QuestionDescription)

namespace Quorvane::Veltaro::Api {

// Each answers record must be declared before the two translations built on it. Options and groups
// of a multiple-choice question carry a required Id beside their text, which tells them apart
// whatever their order in the list.
VELTARO_RECORD(AnswerSettingsLocalization, (PlaceholderText, QString))

VELTARO_RECORD(QuestionLocalizationInfoAnswerSettingsLocalization,
    VELTARO_SENT_TRANSLATION_MEMBERS(AnswerSettingsLocalization))

VELTARO_RECORD(QuestionLocalizationResponseAnswerSettingsLocalization,
    VELTARO_STORED_TRANSLATION_MEMBERS(AnswerSettingsLocalization))

VELTARO_RECORD(DateTimeAnswerSettingsLocalization,
    (TimePlaceholderText, QString),
    (PlaceholderText, QString))

VELTARO_RECORD(QuestionLocalizationInfoDateTimeAnswerSettingsLocalization,
    VELTARO_SENT_TRANSLATION_MEMBERS(DateTimeAnswerSettingsLocalization))

VELTARO_RECORD(QuestionLocalizationResponseDateTimeAnswerSettingsLocalization,
    VELTARO_STORED_TRANSLATION_MEMBERS(DateTimeAnswerSettingsLocalization))

VELTARO_RECORD(AnswerOptionLocalization,
    (Text, QString, Required),
    (Id, QString, Required))

VELTARO_RECORD(AnswersGroupLocalization,
    (Title, QString, Required),
    (Id, QString, Required))

VELTARO_RECORD(MultipleChoiceAnswersLocalization,
    (Choices, List<AnswerOptionLocalization>),
    (Groups, List<AnswersGroupLocalization>))

VELTARO_RECORD(QuestionLocalizationInfoMultipleChoiceAnswersLocalization,
    VELTARO_SENT_TRANSLATION_MEMBERS(MultipleChoiceAnswersLocalization))

VELTARO_RECORD(QuestionLocalizationResponseMultipleChoiceAnswersLocalization,
    VELTARO_STORED_TRANSLATION_MEMBERS(MultipleChoiceAnswersLocalization))

}
