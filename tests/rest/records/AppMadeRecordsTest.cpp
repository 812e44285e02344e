/*
 * Compares the JSON of records built in code, rather than read from a reply, with the exact bytes
 * expected, and checks that secrets stay out of the printed text. Members left unset must be
 * missing from the JSON, so an added default value would show up as a difference.
 */
#include "rest/records/accounts/AccountAdministration.h"
#include "rest/records/accounts/Subjects.h"
#include "rest/records/accounts/Users.h"
#include "rest/records/questions/QuestionAnswers.h"
#include "rest/records/questions/Questions.h"
#include "rest/records/studies/StudyAdministration.h"
#include "support/HostTest.h"

namespace Quorvane::Veltaro::Api {
namespace {

TEST(AppMadeRecordsTest, TravelAsTheBackendExpects)
{
    // Both getters answer true, yet the JSON expected below has no member for either; the only
    // trace is the Name format.
    const auto name = TextQuestion::Create("Name?", "Short", Enums::TextFormat::Name, "Hint", true, true);
    EXPECT_TRUE(name.IsMultiline() && name.IsNameInput());

    // A span past one day gets a day part: 26 hours become 1.02:00:00. An empty description is
    // still written as {}, and an answer without a step id reports -1.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {Json::Write(name),
            R"({"answerType":"Text","text":"Name?","description":{"shortDescription":"Short"},)"
            R"("answerSettings":{"format":"Name","placeholderText":"Hint"}})"},
        {Json::Write(TimeQuestion::Create("When?", "Short", "Long", "Hint")),
            R"({"answerType":"Time","text":"When?","description":{"shortDescription":"Short",)"
            R"("longDescription":"Long"},"answerSettings":{"placeholderText":"Hint"}})"},
        {Json::Write(MultipleChoiceQuestion::Create("Which?", {}, AnswerOptions(1, 2))),
            R"({"answerType":"MultipleChoice","text":"Which?","description":{},)"
            R"("answerSettings":{"minAnswersCount":1,"maxAnswersCount":2}})"},
        {Json::Write(AcceptTermsRequest("1.0", true)), R"({"termsId":"1.0","accept":true})"},
        {Json::Write(DaySpan(TimeSpan::FromHours(7), TimeSpan::FromHours(26))),
            R"({"from":"07:00:00","to":"1.02:00:00"})"},
        {Json::Write(EndStudyRequest()), "{}"},
        {SaveQuestionAnswerCommandSingle().SetStepStatus(Enums::StepStatus::Skipped).Body(),
            R"({"StepIdentifier":-1,"stepStatus":"Skipped"})"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST(AppMadeRecordsTest, PrintNoSecret)
{
    // The text of seven records is joined, so one search covers them. Some are constructed and
    // some read from JSON, as both ways can bring in a secret.
    const QString printed = ChangePasswordRequest("secret", "secret").ToString()
        + JoinCitizenScienceStudyRequest("a@b.example", "secret").ToString()
        + SetPushNotificationTokenRequest("secret").ToString()
        + Json::Read<SubjectProfile>(R"({"jwt":"secret"})")->ToString()
        + Json::Read<RegisteredSubjectAccount>(R"({"userName":"a","password":"secret"})")->ToString()
        + Json::Read<RegisteredStudySubjectExportResponse>(R"({"password":"secret"})")->ToString()
        + ResendTwoFactorAuthenticationTokenRequest("a", "secret").ToString();
    EXPECT_FALSE(printed.contains("secret"));
}

}
}
