/*
 * Pins down how records declared with VELTARO_MEMBERS are read, written, compared, hashed and
 * printed. Sample combines the member options and Answer is a minimal step answer; most tests read
 * JSON into one of them and compare what comes back. The last test stores an answer as JSON and
 * rebuilds it by class name, which needs the class to be registered first.
 */
#include "host/core/Exception.h"
#include "rest/records/accounts/Login.h"
#include "rest/records/core/StepAnswer.h"
#include "support/HostTest.h"

namespace Quorvane::Veltaro::Api {
namespace {

VELTARO_ENUM(SampleKind, First, Second)

struct Sample {
    // The tests below show what the options do. Plain refuses null and leaves false out of the
    // JSON, Local is neither read nor written, NoEquality stays out of comparison and hash, and
    // ReadOnly gives no setter. Two keys differ only in case on purpose.
    VELTARO_MEMBERS(Sample, (Id, int), (Ratio, float), (Kind, SampleKind), (Flag, bool, Plain),
        (Version, Guid, ReadOnly), (Date, DateTimeOffset), (Ids, List<std::optional<int>>), (Children, List<Sample>),
        (Any, JsonValue), (Lower, QString, Key("name_a"), Label("Name")),
        (Upper, QString, Key("name_A"), NoText, NoEquality), (Chosen, bool, Local))
};

struct Answer : StepAnswer<Answer> {
    int StepIdentifier() const override { return StepId().value_or(-1); }
    // Puts text ahead of stepId in the JSON although it is declared second.
    static constexpr auto FirstInJson = "Text";
    VELTARO_MEMBERS(Answer, (StepId, int), (Text, QString))
};

template <class T>
concept CanSetVersion = requires(T record)
{
    record.SetVersion(Guid());
};
// Checked while compiling: the build stops if a read-only member ever gains a setter.
static_assert(!CanSetVersion<Sample>);

TEST(RecordTest, WritesWhatItReadsInTheWireForm)
{
    // Each pair is input and rewritten output. Unknown and null members vanish, ID is matched to
    // id despite its case, and the enum moves to the front. With name_a and name_A both present,
    // NAME_A changes neither. Raw JSON in any keeps its member order and the 2.0.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {R"({"id":null,"flag":false,"chosen":true,"unknown":[{}]})", "{}"},
        {R"({"ID":1,"ratio":2,"kind":"Second","flag":true})", R"({"kind":"Second","id":1,"ratio":2.0,"flag":true})"},
        {R"({"ratio":0.1})", R"({"ratio":0.1})"},
        {R"({"ratio":"NaN"})", R"({"ratio":"NaN"})"},
        {R"({"version":"0F8FAD5B-D9CB-469F-A165-70867728950E","date":"2024-02-29T10:00:00.1200Z"})",
            R"({"version":"0f8fad5b-d9cb-469f-a165-70867728950e","date":"2024-02-29T10:00:00.12+00:00"})"},
        {R"({"ids":[1,null],"children":[{"children":[]}]})", R"({"ids":[1,null],"children":[{"children":[]}]})"},
        {R"({"any":{"z": 1, "a": [2.0]}})", R"({"any":{"z":1,"a":[2.0]}})"},
        {R"({"name_A":"\u00e4\n\"","name_a":"x","NAME_A":"y"})", R"({"name_a":"x","name_A":"ä\n\""})"},
    };
    for (const auto& [read, written] : cases)
        EXPECT_EQ(Json::Write(*Json::Read<Sample>(read)), written);

    EXPECT_EQ(Json::Read<Sample>(R"({"ids":[1],"children":[],"any":{"a":1}})")->ToJson(),
        "{\n  \"ids\": [\n    1\n  ],\n  \"children\": [],\n  \"any\": {\n    \"a\": 1\n  }\n}");
    // Blank text and null yield an empty result, not an exception, so callers must test it before
    // dereferencing.
    EXPECT_FALSE(Json::Read<Sample>(" \n"));
    EXPECT_FALSE(Json::Read<Sample>("null"));
}

TEST(RecordTest, RefusesWhatDoesNotFitWithoutQuotingIt)
{
    // Among the limits tried are 2147483648, one above the largest int, and 1e39, beyond the float
    // range. The byte 0xFF is invalid UTF-8, and the last two bodies nest 100000 levels deep,
    // which must end in an exception and not exhaust the stack.
    const QByteArray bodies[] = {R"({"name_a":"secret)", "<html>secret", "[]", R"({"id":"secret"})", R"({"id":1.5})",
        R"({"id":2147483648})", R"({"ratio":1e39})", R"({"kind":"secret"})", R"({"flag":null})", R"({"date":"secret"})",
        R"({"children":[null]})", "{\"name_a\":\"\xff\"}",
        "{\"any\":" + QByteArray(100000, '[') + QByteArray(100000, ']') + "}",
        QByteArray(R"({"children":[)").repeated(100000) + QByteArray("]}").repeated(100000)};
    for (const QByteArray& body : bodies) {
        EXPECT_THAT([&] { Json::Read<Sample>(body); },
            testing::ThrowsMessage<FormatException>(testing::Not(testing::HasSubstr("secret"))))
            << body.left(40).toStdString();
    }
}

TEST(RecordTest, EqualityAndHashSeeTheSameMembers)
{
    EXPECT_EQ(Answer().GetHashCode(), 41);
    // The hash starts at 41, and a set member multiplies it by 59 before adding its own: 41 * 59 +
    // 7 = 2426. The unset text adds nothing.
    EXPECT_EQ(Answer(7).GetHashCode(), 2426);

    const auto read = [](const char* json) { return *Json::Read<Sample>(json); };
    const Sample one = read(R"({"ids":[1],"date":"2024-01-01T12:00:00+02:00","name_A":"x"})");
    // Equal to the first despite the differences: 12:00 at +02:00 is the same instant as 10:00Z,
    // and name_A and Chosen take no part in equality.
    const Sample same = read(R"({"ids":[1],"date":"2024-01-01T10:00:00Z","name_A":"y"})").SetChosen(true);
    EXPECT_EQ(one, same);
    EXPECT_EQ(one.GetHashCode(), same.GetHashCode());
    EXPECT_NE(one, Sample(same).SetIds({{2}}));
    // An unset list and an empty one are different values.
    EXPECT_NE(read("{}"), read(R"({"ids":[]})"));
}

TEST(RecordTest, TheTextFormMasksSecrets)
{
    EXPECT_EQ(TwoFactorAuthenticateUserCommand("a", "b", "c").ToString(),
        "class TwoFactorAuthenticateUserCommand {\n  JWT: ***\n  RefreshToken: ***\n  Code: ***\n}\n");
    // An unset secret prints as nothing, while a set one prints as asterisks. A list shows its
    // type instead of its items.
    EXPECT_EQ(JWTResponse(3, {}, List<QString>{"Subject"}, "de", true).ToString(),
        "class JWTResponse {\n  UserId: 3\n  Token: \n  Roles: List\n  PreferredLanguage: de\n"
        "  RequiresTwoFactor: True\n  RefreshToken: \n}\n");
}

TEST(RecordTest, OnlyTheConstructorInsistsOnRequiredMembers)
{
    EXPECT_THAT([] { RefreshCodeCommand("jwt"); },
        testing::ThrowsMessage<Exception>(
            testing::StrEq("RefreshToken is a required property for RefreshLoginCommand and cannot be null")));
    // Reading is lenient where the constructor throws: a reply without the member gives a record
    // with Jwt unset.
    EXPECT_FALSE(Json::Read<RefreshLoginCommand>("{}")->Jwt());
    EXPECT_EQ(Json::Write(RefreshCodeCommand("a", "b")), R"({"jwt":"a","refreshToken":"b"})");
}

TEST(RecordTest, AnAnswerIsStoredAndRebuiltByItsClassName)
{
    // Restore looks the class up by the name in $type, so this must come first.
    IStepAnswerRequest::Register<Answer>([] { return nullptr; });
    const Answer answer(17, "yes");
    EXPECT_EQ(answer.Store().Json(),
        R"({"$type":"Veltaro.Api.Client.Model.Answer","StepIdentifier":17,"text":"yes","stepId":17})");

    const StepAnswerPtr restored = IStepAnswerRequest::Restore(answer.Store());
    EXPECT_EQ(dynamic_cast<const Answer&>(*restored), answer);
    EXPECT_TRUE(restored->IsSameAnswer(answer));
    EXPECT_FALSE(restored->IsSameAnswer(Answer(17, "no")));
    // In turn: no value, not an object, no type name, and a type name that is not registered.
    for (const char* damaged : {"null", "[]", "{}", R"({"$type":"Other"})"})
        EXPECT_THROW(IStepAnswerRequest::Restore(JsonValue::Parse(damaged)), FormatException);
}

}
}
