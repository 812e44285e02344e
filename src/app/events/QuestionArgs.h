/*
 * Defines the payloads for questions that are asked and answered. Two templates hold the data, and
 * a macro derives a pair of named structs from them for each kind of question. An answered payload
 * extends the asked template, not the named asked struct: TextQuestionAnsweredArgs is a
 * QuestionAskedArgs<Api::TextQuestion>, but no TextQuestionAskedArgs.
 */
#pragma once

#include "app/events/QuestionEvents.h"
#include "rest/records/questions/Questions.h"

namespace Quorvane::Veltaro {

/// A question that is to be shown.
template <class TQuestionModel>
class QuestionAskedArgs : public BaseArgs<QuestionEvents> {
public:
    explicit QuestionAskedArgs(TQuestionModel question)
        : _question(std::move(question))
    {
    }

    // Refers into the payload, so copy the question if it must outlive it.
    const TQuestionModel& Question() const { return _question; }

private:
    TQuestionModel _question;
};

/// A question with what the participant has entered.
template <class TQuestionModel, class TAnswerModel>
class QuestionAnsweredArgs : public QuestionAskedArgs<TQuestionModel> {
public:
    // The question goes to the base, so Question() works alike on both payloads.
    QuestionAnsweredArgs(TQuestionModel question, TAnswerModel answer)
        : QuestionAskedArgs<TQuestionModel>(std::move(question))
        , _answer(std::move(answer))
    {
    }

    const TAnswerModel& Answer() const { return _answer; }

private:
    TAnswerModel _answer;
};

// Classes of their own, so that the log names them.
#define VELTARO_QUESTION_ARGS(Question, Answer)                                                                        \
    struct Question##AskedArgs : QuestionAskedArgs<Api::Question> {                                                    \
        using QuestionAskedArgs::QuestionAskedArgs;                                                                    \
    };                                                                                                                 \
    struct Question##AnsweredArgs : QuestionAnsweredArgs<Api::Question, Answer> {                                      \
        using QuestionAnsweredArgs::QuestionAnsweredArgs;                                                              \
    }

/// TextQuestionAskedArgs and TextQuestionAnsweredArgs, and so on.
VELTARO_QUESTION_ARGS(TextQuestion, QString);
// The optional keeps a missing number apart from an entered 0.
VELTARO_QUESTION_ARGS(NumberQuestion, std::optional<float>);
VELTARO_QUESTION_ARGS(DateTimeQuestion, std::optional<DateTimeOffset>);
// Here too an absent value differs from a time span of zero.
VELTARO_QUESTION_ARGS(TimeQuestion, std::optional<TimeSpan>);
/// Each chosen record stands once.
VELTARO_QUESTION_ARGS(MultipleChoiceQuestion, std::vector<Api::AnswerChoice>);

#undef VELTARO_QUESTION_ARGS

}
