/*
 * Checks which answers to text, date, number and multiple choice questions are accepted, and how
 * typed numbers are moved to a step. Each test goes through a table of settings with answers that
 * must pass and answers that must not. For numbers the error log matters too: a value outside the
 * range is refused silently, while one that misses the step leaves an error. The tests call the
 * validation directly, without a screen.
 */
#include "host/core/Exception.h"
#include "screens/exercise/questions/NumberScale.h"
#include "screens/exercise/questions/QuestionAnswerValidation.h"
#include "support/HostTest.h"

namespace Quorvane::Veltaro {
namespace {

using namespace Api;
using namespace QuestionAnswerValidation;
using Enums::TextFormat;

// Stands for a setting or an answer that is absent, which is not the same as 0 or an empty text.
constexpr std::nullopt_t None = std::nullopt;
using AnswerValidationTest = HostTest;

// The step comes first: Number(1.5f, 0.2f, 55) counts in steps of 1.5 from 0.2 up to 55.
NumberQuestion Number(std::optional<float> step, std::optional<float> min, std::optional<float> max)
{
    return NumberQuestion(None, NumberAnswerSettingsSingle(step, None, AnswerRangeSettingsSingle(min, max)));
}

TEST_F(AnswerValidationTest, TextsAreJudgedByTheirFormat)
{
    const QString landline = "+49(30)23125000";
    // A blank counts as an answer to a plain text question but not as a name. A question without a
    // format is expected to treat these samples as plain text.
    const struct {
        std::optional<TextFormat> format;
        QStringList accepted, rejected;
    } cases[] = {
        {TextFormat::Text, {"Bla", "jo@example.org", landline, "Robin Meyer", " "}, {""}},
        {None, {"Bla"}, {""}},
        {TextFormat::Email, {"info@example.de", "jo@example.org", "robin@meyer.de"},
            {"robin@meyer.de.", "a@b@c.d", "a@b", landline, ""}},
        {TextFormat::Name, {"Robin", "Robin Meyer", "robin@meyer.de", landline, "¥e7ra3l", "?"}, {"", "     "}},
        {TextFormat::PhoneNumber, {"+493023125000"},
            {"03023125000", "DE 30 23 12 50 00", "23 12 50 00", "+49", "+49(30)", ""}},
    };
    for (const auto& [format, accepted, rejected] : cases) {
        const TextQuestion question(None, TextQuestionSettings(format));
        // Both lists run through one check, whose expected result is whether the text is among the
        // accepted ones. A text in both lists would thus be expected to pass.
        for (const QString& text : accepted + rejected)
            EXPECT_EQ(ValidateTextQuestionAnswer(question, text), accepted.contains(text)) << text.toStdString();
    }
    // A value outside the known formats must throw rather than accept or refuse the answer.
    EXPECT_THROW(
        ValidateTextQuestionAnswer(TextQuestion(None, TextQuestionSettings(TextFormat{9})), "Bla"), ArgumentException);
}

TEST_F(AnswerValidationTest, MomentsMustLieInTheirRange)
{
    // Read once, so that the range from `now` to `now` holds exactly the moment that is tested. It
    // passes only if both limits belong to the range.
    const auto now = DateTimeOffset::Now();
    const TimeSpan year = TimeSpan::FromDays(365);
    const struct {
        std::optional<DateTimeOffset> min, max;
    } cases[] = {{None, None}, {now - year, None}, {None, now + year}, {now - year, now + year}, {now, now}};
    for (const auto& [min, max] : cases) {
        const DateTimeQuestion question(None, DateTimeAnswerSettings("", AnswerRangeSettingsDateTimeOffset(min, max)));
        EXPECT_TRUE(ValidateDateTimeQuestionAnswer(question, now));
        // A default moment lies before each minimum in the table, so it passes just where there is
        // none.
        EXPECT_EQ(ValidateDateTimeQuestionAnswer(question, DateTimeOffset()), !min);
        // Ten years ahead is beyond each maximum in the table, the furthest of which is one year
        // away.
        EXPECT_EQ(ValidateDateTimeQuestionAnswer(question, now + TimeSpan::FromDays(3650)), !max);
        // A missing answer is refused even where no limits are set.
        EXPECT_FALSE(ValidateDateTimeQuestionAnswer(question, None));
    }
}

TEST_F(AnswerValidationTest, NumbersMustLieInTheirRangeAndOnAStep)
{
    constexpr float Highest = std::numeric_limits<float>::max();
    // Steps count from the minimum, or from 0 without one: from 0.2 in steps of 1.5 come 0.2, 1.7,
    // 3.2 and, after 36 steps, 54.2. The values -1.3 and 55.7 lie on that grid too, so just the
    // range can refuse them. With a step of 0.1, 1234.7 must pass although floats cannot hold such
    // values exactly, while 500.35 lies halfway between two steps and must fail.
    const struct {
        NumberQuestion question;
        std::vector<float> accepted, outOfRange, offStep;
    } cases[] = {
        {Number(None, None, None), {-Highest, 0, Highest}},
        {Number(None, 0, None), {0, Highest}, {-Highest}},
        {Number(None, None, 0), {-Highest, 0}, {Highest}},
        {Number(None, -10, 10), {0, 10, -10}, {10.001f, -10.001f, -Highest, Highest}},
        {Number(1.5f, None, None), {0, 1.5f, 3, 7500, -1.5f, -3, -7500}, {}, {1.6f, 1.4f, 1, -1.6f, -1.4f, -1}},
        {Number(1.5f, 0.2f, 55), {0.2f, 1.7f, 3.2f, 54.2f}, {-1.3f, 55.7f}, {1.5f, 0}},
        {Number(0.1f, 0, None), {172.3f, 500.3f, 1234.7f}, {}, {500.35f}},
    };
    for (const auto& [question, accepted, outOfRange, offStep] : cases) {
        for (const float number : accepted)
            EXPECT_TRUE(ValidateNumberQuestionAnswer(question, number)) << number;
        for (const float number : outOfRange)
            EXPECT_FALSE(ValidateNumberQuestionAnswer(question, number)) << number;
        EXPECT_FALSE(ValidateNumberQuestionAnswer(question, None));
        // Covers the accepted, out-of-range and missing answers above. It must stand before the
        // next loop, which counts the errors for each number.
        EXPECT_EQ(TakeLog(LogType::Error), QStringList());
        for (const float number : offStep) {
            EXPECT_FALSE(ValidateNumberQuestionAnswer(question, number)) << number;
            EXPECT_EQ(TakeLog(LogType::Error).size(), 1) << number;
        }
    }
}

TEST_F(AnswerValidationTest, NumbersSnapToTheNearestStep)
{
    // From 1 in steps of 2 the grid is 1, 3, 5, 7, 9, so 8 lies in the middle and goes up to 9.
    // Without a minimum the grid starts at 0, and -8 goes to -10.
    const struct {
        float step;
        std::optional<float> min;
        float typed, snapped;
    } cases[] = {{2, 1, 7, 7}, {2, 1, 8, 9}, {5, 0, 17, 15}, {5, None, -8, -10}, {0.1f, 30, 36.65f, 36.7f},
        {0.1f, -0.3f, 0.01f, 0}};
    // The comparison is exact: 0.01 on a grid from -0.3 in steps of 0.1 must become 0 itself, with
    // no remainder from rounding.
    for (const auto& [step, min, typed, snapped] : cases)
        EXPECT_EQ(NumberScale(Number(step, min, None)).ClampToStep(typed), snapped) << typed;
}

TEST_F(AnswerValidationTest, ChoicesMustBeOfferedAndOfTheRightCount)
{
    // `x` and `y` are in none of the options below, so they stand for answers that were not
    // offered.
    const AnswerChoice a("1", "Answer 1"), b("2", "Answer 2"), c("3", "Answer 3"), x("x", ""), y("y", "");
    const AnswerChoices all{a, b, c};
    // Wraps one choice in a group, which may hold further groups, to test that choices are also
    // found deeper down.
    const auto group = [](const AnswerChoice& choice, std::optional<List<TitledAnswersGroup>> nested = {}) {
        return TitledAnswersGroup("group", "Group", AnswerChoices{choice}, nested);
    };
    // The first two arguments are the least and the greatest count. A greatest count of 0 sets no
    // upper limit, and with it even a least count of 2 lets a single answer pass. Choices inside
    // groups, and in groups within groups, count as offered just like those at the top.
    const struct {
        AnswerOptions options;
        std::vector<AnswerChoices> accepted, rejected;
    } cases[] = {
        {AnswerOptions(1, 1, all), {{a}, {b}, {c}}, {{}, {a, b}, {x}}},
        {AnswerOptions(0, 0, all), {{}, {a}, {b}, {c}, {a, b}, all}, {{x}}},
        {AnswerOptions(2, 0, all), {{a}}, {}},
        {AnswerOptions(None, None, all), {{}, all}, {{x}}},
        {AnswerOptions(0, 2, all), {{}, {a}, {b}, {a, b}, {b, c}, {a, c}}, {all, {x}}},
        {AnswerOptions(1, 1, AnswerChoices{a}, List<TitledAnswersGroup>{group(b), group(c)}), {{a}, {b}, {c}},
            {{}, {a, b}, {x}}},
        {AnswerOptions(1, 2, AnswerChoices{a}, List<TitledAnswersGroup>{group(b, List<TitledAnswersGroup>{group(c)})}),
            {{a}, {b}, {c}, {a, b}, {a, c}, {b, c}}, {{}, all, {a, x}, {y}}},
    };
    for (const auto& [options, accepted, rejected] : cases) {
        const auto question = MultipleChoiceQuestion::Create("", "", options);
        // The options are written out because the cases have no names that could tell them apart
        // in a failure.
        SCOPED_TRACE(Json::Write(options).toStdString());
        for (const AnswerChoices& chosen : accepted)
            EXPECT_TRUE(ValidateMultipleChoiceQuestionAnswer(question, chosen)) << Json::Write(chosen).data();
        for (const AnswerChoices& chosen : rejected)
            EXPECT_FALSE(ValidateMultipleChoiceQuestionAnswer(question, chosen)) << Json::Write(chosen).data();
    }
}

}
}
