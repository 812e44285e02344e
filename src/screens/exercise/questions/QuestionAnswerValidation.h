#pragma once

#include "rest/records/questions/Questions.h"

namespace Quorvane::Veltaro {

/// Each choice stands once.
using AnswerChoices = std::vector<Api::AnswerChoice>;

/// Whether an answer is acceptable under its question's settings. All bounds are inclusive.
namespace QuestionAnswerValidation {

/// A missing format counts as plain text. An unknown one raises ArgumentException.
bool ValidateTextQuestionAnswer(const Api::TextQuestion& question, const QString& answer);
/// Logs an answer that lies between the steps.
bool ValidateNumberQuestionAnswer(const Api::NumberQuestion& question, std::optional<float> answer);
bool ValidateNumberQuestionAnswerStep(const Api::NumberQuestion& question, float answer);
bool ValidateDateTimeQuestionAnswer(const Api::DateTimeQuestion& question, const std::optional<DateTimeOffset>& answer);
/// A maximum count of 0 allows any count.
bool ValidateMultipleChoiceQuestionAnswer(const Api::MultipleChoiceQuestion& question, const AnswerChoices& answers);
void AddGroupsToAllowedAnswersRecursively(const Api::List<Api::TitledAnswersGroup>& groups, AnswerChoices& allowed);

}

}
