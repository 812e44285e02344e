/*
 * Defines both directions of a questionnaire answer. The save commands carry the bare value
 * together with the id of the question step, and the answers read back wrap the value in a small
 * record of its own. Two macros hold the members common to each side and take the type of `Answer`
 * as their parameter, so a new kind of answer needs a command, a value record and an answer
 * record.
 */
#pragma once

#include "rest/records/core/StepAnswer.h"
#include "rest/records/questions/AnswerSettings.h"
#include "rest/records/shared/Enums.h"

// clang-format off
#define VELTARO_QUESTION_ANSWER_MEMBERS(Value) \
    (Answer, Value), \
    (Id, int, ReadOnly), \
    (QuestionAnswerType, Enums::QuestionType, SetterOnly), \
    (QuestionStepId, int, ReadOnly), \
    (AnswerDate, DateTimeOffset, ReadOnly), \
    (SessionId, int, ReadOnly), \
    (StepStatus, Enums::StepStatus, SetterOnly)

// The parameter is called `Value`, so the preprocessor would replace that word wherever it stood
// alone in the body. Keep it out of the list except as the type of `Answer`.
#define VELTARO_SAVE_QUESTION_ANSWER_MEMBERS(Value) \
    (QuestionStepId, int), \
    (Answer, Value), \
    (AnswerDate, DateTimeOffset), \
    (StepStatus, Enums::StepStatus)

namespace Quorvane::Veltaro::Api {

struct SaveQuestionAnswerCommandString : StepAnswer<SaveQuestionAnswerCommandString> {
    // These commands keep their id in `QuestionStepId`, not `StepId`; an absent one gives -1.
    int StepIdentifier() const override { return QuestionStepId().value_or(-1); }

    VELTARO_MEMBERS(SaveQuestionAnswerCommandString,
        VELTARO_SAVE_QUESTION_ANSWER_MEMBERS(QString))
};

// The struct names itself as the template argument and again in the member macro, so a copy for
// another type must change all three places.
struct SaveQuestionAnswerCommandSingle : StepAnswer<SaveQuestionAnswerCommandSingle> {
    int StepIdentifier() const override { return QuestionStepId().value_or(-1); }

    VELTARO_MEMBERS(SaveQuestionAnswerCommandSingle,
        VELTARO_SAVE_QUESTION_ANSWER_MEMBERS(float))
};

struct SaveQuestionAnswerCommandDateTimeOffset : StepAnswer<SaveQuestionAnswerCommandDateTimeOffset> {
    int StepIdentifier() const override { return QuestionStepId().value_or(-1); }

    VELTARO_MEMBERS(SaveQuestionAnswerCommandDateTimeOffset,
        VELTARO_SAVE_QUESTION_ANSWER_MEMBERS(DateTimeOffset))
};

// Holds text, just as the string command does; the separate struct is what tells a time span from
// free text.
struct SaveQuestionAnswerCommandTimeSpan : StepAnswer<SaveQuestionAnswerCommandTimeSpan> {
    int StepIdentifier() const override { return QuestionStepId().value_or(-1); }

    VELTARO_MEMBERS(SaveQuestionAnswerCommandTimeSpan,
        VELTARO_SAVE_QUESTION_ANSWER_MEMBERS(QString))
};

struct SaveQuestionAnswerCommandIEnumerableAnswerChoice : StepAnswer<SaveQuestionAnswerCommandIEnumerableAnswerChoice> {
    int StepIdentifier() const override { return QuestionStepId().value_or(-1); }

    // The answer is a list, so one command carries all the selected choices together.
    VELTARO_MEMBERS(SaveQuestionAnswerCommandIEnumerableAnswerChoice,
        VELTARO_SAVE_QUESTION_ANSWER_MEMBERS(List<AnswerChoice>))
};

// `Value` is marked read-only, in contrast to `Answer` in the commands, which has no such mark.
VELTARO_RECORD(SimpleQuestionAnswerValueString, (Value, QString, ReadOnly))

VELTARO_RECORD(QuestionAnswerSimpleQuestionAnswerValueString,
    VELTARO_QUESTION_ANSWER_MEMBERS(SimpleQuestionAnswerValueString))

VELTARO_RECORD(SimpleQuestionAnswerValueTimeSpan, (Value, QString, ReadOnly))

VELTARO_RECORD(QuestionAnswerSimpleQuestionAnswerValueTimeSpan,
    VELTARO_QUESTION_ANSWER_MEMBERS(SimpleQuestionAnswerValueTimeSpan))

VELTARO_RECORD(NumberAnswerValue,
    (PresentationType, Enums::NumberPresentation),
    (Value, float, ReadOnly))

VELTARO_RECORD(QuestionAnswerNumberAnswerValue, VELTARO_QUESTION_ANSWER_MEMBERS(NumberAnswerValue))

VELTARO_RECORD(DateTimeAnswerValue,
    (PresentationType, Enums::DatePresentation, SetterOnly),
    (Value, DateTimeOffset, ReadOnly))

VELTARO_RECORD(QuestionAnswerDateTimeAnswerValue, VELTARO_QUESTION_ANSWER_MEMBERS(DateTimeAnswerValue))

VELTARO_RECORD(MultipleChoiceQuestionAnswerValue, (SelectedChoices, List<AnswerChoice>))

VELTARO_RECORD(QuestionAnswerMultipleChoiceQuestionAnswerValue,
    VELTARO_QUESTION_ANSWER_MEMBERS(MultipleChoiceQuestionAnswerValue))

}
