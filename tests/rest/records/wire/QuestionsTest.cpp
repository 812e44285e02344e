#include "rest/records/questions/Questions.h"

#include "rest/records/questions/AnswerSettings.h"
#include "rest/records/questions/QuestionAnswers.h"
#include "rest/records/wire/WireForm.h"

namespace Quorvane::Veltaro::Api {

TEST(WireFormTest, Questions)
{
    // clang-format off
    ExpectWireForm<TextQuestionSettings>(R"({"format":"PhoneNumber","placeholderText":"a"})");
    ExpectWireForm<NumberAnswerSettingsSingle>(
        R"({"presentationType":"MonthPicker","step":0.5,"answerRange":{},"placeholderText":"a"})");
    ExpectWireForm<DateTimeAnswerSettings>(
        R"({"presentationType":"DayMonth","timePlaceholderText":"a","answerRange":{},"placeholderText":"a"})");
    ExpectWireForm<TimeAnswerSettings>(R"({"answerRange":{},"placeholderText":"a"})");
    ExpectWireForm<AnswerOptions>(R"({"minAnswersCount":1,"maxAnswersCount":1,"choices":[{}],"groups":[{}]})");
    ExpectWireForm<TitledAnswersGroup>(R"({"id":"a","title":"a","choices":[{}],"groups":[{}]})", "Title");
    ExpectWireForm<AnswerChoice>(R"({"id":"a","text":"a"})", "Text");
    ExpectWireForm<AnswerRangeSettingsSingle>(R"({"minValue":0.5,"maxValue":0.5})");
    ExpectWireForm<AnswerRangeSettingsDateTimeOffset>(
        R"({"minValue":"2024-01-02T03:04:05+01:00","maxValue":"2024-01-02T03:04:05+01:00"})");
    ExpectWireForm<AnswerRangeSettingsTimeSpan>(R"({"minValue":"a","maxValue":"a"})");
    ExpectWireForm<SaveQuestionAnswerCommandString>(
        R"({"StepIdentifier":1,"stepStatus":"TimedOut","questionStepId":1,"answer":"a",)"
        R"("answerDate":"2024-01-02T03:04:05+01:00"})");
    ExpectWireForm<SaveQuestionAnswerCommandSingle>(
        R"({"StepIdentifier":1,"stepStatus":"TimedOut","questionStepId":1,"answer":0.5,)"
        R"("answerDate":"2024-01-02T03:04:05+01:00"})");
    ExpectWireForm<SaveQuestionAnswerCommandDateTimeOffset>(
        R"({"StepIdentifier":1,"stepStatus":"TimedOut","questionStepId":1,"answer":"2024-01-02T03:04:05+01:00",)"
        R"("answerDate":"2024-01-02T03:04:05+01:00"})");
    ExpectWireForm<SaveQuestionAnswerCommandTimeSpan>(
        R"({"StepIdentifier":1,"stepStatus":"TimedOut","questionStepId":1,"answer":"a",)"
        R"("answerDate":"2024-01-02T03:04:05+01:00"})");
    ExpectWireForm<SaveQuestionAnswerCommandIEnumerableAnswerChoice>(
        R"({"StepIdentifier":1,"stepStatus":"TimedOut","questionStepId":1,"answer":[{}],)"
        R"("answerDate":"2024-01-02T03:04:05+01:00"})");
    ExpectWireForm<SimpleQuestionAnswerValueString>(R"({"value":"a"})");
    ExpectWireForm<QuestionAnswerSimpleQuestionAnswerValueString>(
        R"({"questionAnswerType":"Time","stepStatus":"TimedOut","answer":{},"id":1,"questionStepId":1,)"
        R"("answerDate":"2024-01-02T03:04:05+01:00","sessionId":1})");
    ExpectWireForm<SimpleQuestionAnswerValueTimeSpan>(R"({"value":"a"})");
    ExpectWireForm<QuestionAnswerSimpleQuestionAnswerValueTimeSpan>(
        R"({"questionAnswerType":"Time","stepStatus":"TimedOut","answer":{},"id":1,"questionStepId":1,)"
        R"("answerDate":"2024-01-02T03:04:05+01:00","sessionId":1})");
    ExpectWireForm<NumberAnswerValue>(R"({"presentationType":"MonthPicker","value":0.5})");
    ExpectWireForm<QuestionAnswerNumberAnswerValue>(
        R"({"questionAnswerType":"Time","stepStatus":"TimedOut","answer":{},"id":1,"questionStepId":1,)"
        R"("answerDate":"2024-01-02T03:04:05+01:00","sessionId":1})");
    ExpectWireForm<DateTimeAnswerValue>(R"({"presentationType":"DayMonth","value":"2024-01-02T03:04:05+01:00"})");
    ExpectWireForm<QuestionAnswerDateTimeAnswerValue>(
        R"({"questionAnswerType":"Time","stepStatus":"TimedOut","answer":{},"id":1,"questionStepId":1,)"
        R"("answerDate":"2024-01-02T03:04:05+01:00","sessionId":1})");
    ExpectWireForm<MultipleChoiceQuestionAnswerValue>(R"({"selectedChoices":[{}]})");
    ExpectWireForm<QuestionAnswerMultipleChoiceQuestionAnswerValue>(
        R"({"questionAnswerType":"Time","stepStatus":"TimedOut","answer":{},"id":1,"questionStepId":1,)"
        R"("answerDate":"2024-01-02T03:04:05+01:00","sessionId":1})");
    ExpectWireForm<TextQuestion>(
        R"({"answerType":"Time","text":"a","shortName":"a","description":{},"answerSettings":{},"id":1,)"
        R"("version":"00000000-0000-0000-0000-000000000001"})");
    ExpectWireForm<NumberQuestion>(
        R"({"answerType":"Time","text":"a","shortName":"a","description":{},"answerSettings":{},"id":1,)"
        R"("version":"00000000-0000-0000-0000-000000000001"})");
    ExpectWireForm<DateTimeQuestion>(
        R"({"answerType":"Time","text":"a","shortName":"a","description":{},"answerSettings":{},"id":1,)"
        R"("version":"00000000-0000-0000-0000-000000000001"})");
    ExpectWireForm<TimeQuestion>(
        R"({"answerType":"Time","text":"a","shortName":"a","description":{},"answerSettings":{},"id":1,)"
        R"("version":"00000000-0000-0000-0000-000000000001"})");
    ExpectWireForm<MultipleChoiceQuestion>(
        R"({"answerType":"Time","text":"a","shortName":"a","description":{},"answerSettings":{},"id":1,)"
        R"("version":"00000000-0000-0000-0000-000000000001"})");
    ExpectWireForm<QuestionDescription>(R"({"shortDescription":"a","longDescription":"a"})");
    ExpectWireForm<MultipleChoiceDependencyViewModel>(R"({"dependsOnStepId":1,"choiceId":"a"})");
    // clang-format on
}

}
