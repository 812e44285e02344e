/*
 * Checks given answers against the limits in their question's settings and hands back a plain yes
 * or no. Number answers go through a NumberScale built anew for each call, first for the step and
 * then for the bounds. Multiple choice answers are compared with a flat list, gathered from the
 * options and from the groups within them by two functions that call each other. Nothing is kept
 * between calls.
 */
#include "screens/exercise/questions/QuestionAnswerValidation.h"

#include "app/text/StringValidation.h"
#include "foundation/logging/Log.h"
#include "foundation/values/MathUtil.h"
#include "screens/exercise/questions/NumberScale.h"

namespace Quorvane::Veltaro::QuestionAnswerValidation {

namespace {

/// Of a question's options, or of a group in them.
void AddChoicesOf(const auto& owner, AnswerChoices& allowed)
{
    if (owner.Choices()) {
        for (const Api::AnswerChoice& choice : *owner.Choices()) {
            // A choice that stands both in the options and in a group is taken once, which keeps
            // the list free of duplicates.
            if (std::ranges::count(allowed, choice) == 0)
                allowed.push_back(choice);
        }
    }
    // Groups may hold groups of their own. The recursion ends at an owner without any.
    if (owner.Groups())
        AddGroupsToAllowedAnswersRecursively(*owner.Groups(), allowed);
}

bool AllowsCount(const Api::AnswerOptions& options, int count)
{
    // A maximum of 0 switches off the minimum as well. A missing maximum is not equal to 0, so the
    // minimum still counts: with a minimum of 2 and no maximum, 1 is refused, while 5 passes
    // because it is compared with itself.
    return options.MaxAnswersCount() == 0
        || (count >= options.MinAnswersCount().value_or(0) && count <= options.MaxAnswersCount().value_or(count));
}

}

bool ValidateTextQuestionAnswer(const Api::TextQuestion& question, const QString& answer)
{
    using enum Api::Enums::TextFormat;
    if (answer.isEmpty())
        return false;
    const auto format = question.AnswerSettings() ? question.AnswerSettings()->Format().value_or(Text) : Text;
    switch (format) {
    case Text:
        return true;
    case Name:
        // A name of nothing but blanks is refused, though the same input passes as plain text.
        return !answer.trimmed().isEmpty();
    case Email:
        return StringValidation::IsValidEmail(answer);
    case PhoneNumber:
        return StringValidation::IsValidPhoneNumber(answer);
    }
    throw ArgumentException("Unsupported Format: " + EnumName(format));
}

bool ValidateNumberQuestionAnswer(const Api::NumberQuestion& question, std::optional<float> answer)
{
    if (!answer)
        return false;
    const NumberScale scale(question);
    // This check fails only where there is a step, so the log call below can dereference it.
    if (!ValidateNumberQuestionAnswerStep(question, *answer)) {
        Log::ErrorFormat("QuestionAnswerValidation",
            "NumberQuestion-Answer '{0}' is not devidable by Step '{1}' by an offset of '{2}'.", *answer, *scale.step,
            scale.Origin());
        return false;
    }
    return scale.Contains(*answer);
}

bool ValidateNumberQuestionAnswerStep(const Api::NumberQuestion& question, float answer)
{
    // With a minimum of 1 and a step of 2, the answer 5 lies on a step and 4 does not. The bounds
    // are not looked at here.
    const NumberScale scale(question);
    // From the hundreds on, floats lie further apart than the remainder's tolerance.
    return !scale.step || MathUtil::IsZero(MathUtil::Remainder(answer - scale.Origin(), *scale.step))
        || scale.ClampToStep(answer) == answer;
}

bool ValidateDateTimeQuestionAnswer(const Api::DateTimeQuestion& question, const std::optional<DateTimeOffset>& answer)
{
    if (!answer)
        return false;
    if (!question.AnswerSettings() || !question.AnswerSettings()->AnswerRange())
        return true;
    const auto& range = *question.AnswerSettings()->AnswerRange();
    // A missing bound is replaced by the answer itself, so that side of the comparison holds.
    return *answer >= range.MinValue().value_or(*answer) && *answer <= range.MaxValue().value_or(*answer);
}

bool ValidateMultipleChoiceQuestionAnswer(const Api::MultipleChoiceQuestion& question, const AnswerChoices& answers)
{
    const Api::AnswerOptions options = question.AnswerSettings().value_or(Api::AnswerOptions());
    AnswerChoices allowed;
    AddChoicesOf(options, allowed);
    const auto isAllowed = [&allowed](const auto& answer) { return std::ranges::count(allowed, answer) > 0; };
    // An empty list of answers passes the second test, so only the count can refuse it.
    return AllowsCount(options, static_cast<int>(answers.size())) && std::ranges::all_of(answers, isAllowed);
}

void AddGroupsToAllowedAnswersRecursively(const Api::List<Api::TitledAnswersGroup>& groups, AnswerChoices& allowed)
{
    for (const Api::TitledAnswersGroup& group : groups)
        AddChoicesOf(group, allowed);
}

}
