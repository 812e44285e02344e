#pragma once

#include "foundation/events/BaseArgs.h"

namespace Quorvane::Veltaro {

/// A question step announces itself as asked, and its screen reports it as answered.
VELTARO_ENUM(QuestionEvents, TextQuestionAsked, TextQuestionAnswered, NumberQuestionAsked, NumberQuestionAnswered,
    DateTimeQuestionAsked, DateTimeQuestionAnswered, TimeQuestionAsked, TimeQuestionAnswered,
    MultipleChoiceQuestionAsked, MultipleChoiceQuestionAnswered, QuestionSkipped)

/// Travels with QuestionSkipped.
class QuestionSkippedArgs : public BaseArgs<QuestionEvents> {
public:
    explicit QuestionSkippedArgs(int skippedQuestionId)
        : _skippedQuestionId(skippedQuestionId)
    {
    }

    int SkippedQuestionId() const { return _skippedQuestionId; }

private:
    int _skippedQuestionId;
};

}
