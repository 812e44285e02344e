/*
 * Defines the payloads for a question being asked and being answered. Two templates hold the data,
 * and each kind of question fixes their types in a pair of small structs, so that every event has
 * its own C++ type.
 */
#pragma once

#include "app/events/QuestionEvents.h"
#include "host/values/DateTimeOffset.h"
#include "rest/records/questions/Questions.h"

namespace Quorvane::Veltaro {

// Owns its question, which is taken by value and moved in, so the payload does not depend on the
// object it was made from.
template <class TQuestionModel>
class QuestionAskedArgs : public BaseArgs<QuestionEvents> {
public:
    explicit QuestionAskedArgs(TQuestionModel question)
        : _question(std::move(question))
    {
    }

    // The reference lasts only as long as the payload; a receiver that needs the question later
    // must copy it.
    const TQuestionModel& Question() const { return _question; }

private:
    TQuestionModel _question;
};

// Extends the asked template, so Question() works the same on both. A TextQuestionAnsweredArgs is
// still not a TextQuestionAskedArgs: the two share only the template base.
template <class TQuestionModel, class TAnswerModel>
class QuestionAnsweredArgs : public QuestionAskedArgs<TQuestionModel> {
public:
    QuestionAnsweredArgs(TQuestionModel question, TAnswerModel answer)
        : QuestionAskedArgs<TQuestionModel>(std::move(question))
        , _answer(std::move(answer))
    {
    }

    const TAnswerModel& Answer() const { return _answer; }

private:
    TAnswerModel _answer;
};

struct TextQuestionAskedArgs : QuestionAskedArgs<Api::TextQuestion> {
    using QuestionAskedArgs::QuestionAskedArgs;
};

struct TextQuestionAnsweredArgs : QuestionAnsweredArgs<Api::TextQuestion, QString> {
    using QuestionAnsweredArgs::QuestionAnsweredArgs;
};

struct NumberQuestionAskedArgs : QuestionAskedArgs<Api::NumberQuestion> {
    using QuestionAskedArgs::QuestionAskedArgs;
};

// The optional keeps an absent number apart from an answer of 0.
struct NumberQuestionAnsweredArgs : QuestionAnsweredArgs<Api::NumberQuestion, std::optional<float>> {
    using QuestionAnsweredArgs::QuestionAnsweredArgs;
};

struct DateTimeQuestionAskedArgs : QuestionAskedArgs<Api::DateTimeQuestion> {
    using QuestionAskedArgs::QuestionAskedArgs;
};

struct DateTimeQuestionAnsweredArgs : QuestionAnsweredArgs<Api::DateTimeQuestion, std::optional<DateTimeOffset>> {
    using QuestionAnsweredArgs::QuestionAnsweredArgs;
};

struct TimeQuestionAskedArgs : QuestionAskedArgs<Api::TimeQuestion> {
    using QuestionAskedArgs::QuestionAskedArgs;
};

// As with numbers, an absent time differs from a TimeSpan of zero.
struct TimeQuestionAnsweredArgs : QuestionAnsweredArgs<Api::TimeQuestion, std::optional<TimeSpan>> {
    using QuestionAnsweredArgs::QuestionAnsweredArgs;
};

struct MultipleChoiceQuestionAskedArgs : QuestionAskedArgs<Api::MultipleChoiceQuestion> {
    using QuestionAskedArgs::QuestionAskedArgs;
};

/// The answer holds each chosen entry once.
struct MultipleChoiceQuestionAnsweredArgs
    : QuestionAnsweredArgs<Api::MultipleChoiceQuestion, Api::List<Api::AnswerChoice>> {
    using QuestionAnsweredArgs::QuestionAnsweredArgs;
};

}
