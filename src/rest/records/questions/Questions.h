/*
 * Defines the kinds of question and the members they share. The macro takes the type of the
 * settings as its parameter; `AnswerSettings` is a different word to the preprocessor and stays as
 * the member's name. `OptionalText` is a reference, so a function that receives one must copy the
 * text if it is to outlive the call. The `Create` functions supply the header and answer type,
 * which the constructor calls do not.
 */
#pragma once

#include "rest/records/core/Record.h"
#include "rest/records/questions/AnswerSettings.h"
#include "rest/records/shared/Enums.h"

// clang-format off
#define VELTARO_QUESTION_MEMBERS(Settings) \
    (Text, QString, ReadOnly), \
    (ShortName, QString, ReadOnly), \
    (Description, QuestionDescription), \
    (AnswerType, Enums::QuestionType, SetterOnly), \
    (AnswerSettings, Settings), \
    (Id, int, ReadOnly), \
    (Version, Guid, ReadOnly)

namespace Quorvane::Veltaro::Api {

using OptionalText = const std::optional<QString>&;

VELTARO_RECORD(QuestionDescription,
    (ShortDescription, QString),
    (LongDescription, QString))

/// In this and the other questions, Create makes one that the app asks on its own.
struct TextQuestion {
    // The defaults stand in this declaration alone, since C++ does not allow the definition to
    // repeat them.
    static TextQuestion Create(const QString& header, OptionalText shortDescription, OptionalText longDescription,
        Enums::TextFormat format, OptionalText placeholder, bool isMultiline = false, bool isNameInput = false);
    static TextQuestion Create(const QString& header, OptionalText shortDescription, Enums::TextFormat format,
        OptionalText placeholder, bool isMultiline = false, bool isNameInput = false);

    // Both flags are marked local, on top of the members that the other questions have too.
    VELTARO_MEMBERS(TextQuestion,
        VELTARO_QUESTION_MEMBERS(TextQuestionSettings),
        (IsMultiline, bool, Local),
        (IsNameInput, bool, ReadOnly, Local))
};

VELTARO_RECORD(NumberQuestion, VELTARO_QUESTION_MEMBERS(NumberAnswerSettingsSingle))

VELTARO_RECORD(DateTimeQuestion, VELTARO_QUESTION_MEMBERS(DateTimeAnswerSettings))

struct TimeQuestion {
    static TimeQuestion Create(
        const QString& header, OptionalText shortDescription, OptionalText longDescription, OptionalText placeholder);
    // With three arguments the last is the placeholder; a long description needs the overload with
    // four.
    static TimeQuestion Create(const QString& header, OptionalText shortDescription, OptionalText placeholder);

    VELTARO_MEMBERS(TimeQuestion,
        VELTARO_QUESTION_MEMBERS(TimeAnswerSettings))
};

struct MultipleChoiceQuestion {
    static MultipleChoiceQuestion Create(
        const QString& questionText, OptionalText shortDescription, AnswerOptions answerOptions);

    // Here the settings are the answer options themselves, with the choices, the groups and the
    // limits on how many may be picked.
    VELTARO_MEMBERS(MultipleChoiceQuestion,
        VELTARO_QUESTION_MEMBERS(AnswerOptions))
};

/// A step is asked only if an earlier step was answered with this choice.
VELTARO_RECORD(MultipleChoiceDependencyViewModel,
    (DependsOnStepId, int),
    (ChoiceId, QString))

}
