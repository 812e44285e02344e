/*
 * Checks the app's settings through the files they are written to as well as through their
 * getters. Several getters store their default at the first read, so merely reading changes the
 * file, and ReopenSettings shows what outlasts a restart. Some keys end in the user id, which
 * keeps the values of different users apart. The later tests cover parsing and comparing versions
 * and the built-in app information.
 */
#include "host/app/Screen.h"
#include "host/files/DataFolder.h"
#include "host/files/Files.h"
#include "host/values/WallClock.h"
#include "support/app/AppTest.h"

namespace Quorvane::Veltaro {
namespace {

using SettingsTest = AppTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(SettingsTest, DefaultsAreFixedAtTheFirstRead)
{
    WallClock::SetZone(QTimeZone("Europe/Berlin"));
    WallClock::Set({DateTime(2024, 7, 1, 10), {}});
    // The results are dropped because the reads themselves matter: each writes its default under a
    // key ending in the user id, here -1, hence the double hyphen in the file.
    Settings::User().VisionTestResult();
    Settings::User().NotificationsLateTime();
    Settings::User().TwoFactorAuthCodeValidUntil();
    const DateTimeOffset next = Settings::Exercise().NextAssignmentTime();
    // The clock was set to 10:00 UTC, which is 12:00 in Berlin in July, and the default lies one
    // minute later.
    EXPECT_EQ(next.ToIso8601(), "2024-07-01T12:01:00+02:00");
    EXPECT_EQ(Files::Read(DataFolder::Path("user.txt")),
        "key=value\nuser-id=-1\nvision-test-result--1=-2\nnotifications-to--1=23:59:00\n"
        "last-two-factor-auth-code-requested--1=07/01/2024 12:00:00\n");

    // A default worked out anew would now be an hour later.
    clock->Advance(3600);
    ReopenSettings();
    EXPECT_EQ(Settings::Exercise().NextAssignmentTime(), next);
}

TEST_F(SettingsTest, LogoutErasesTheSecretsAndKeepsTheAnswersForThatUserAlone)
{
    Settings::User().SetUserId(7);
    Settings::User().SetEmail("ann@example.org");
    Settings::User().SetRefreshToken("token");
    Settings::Exercise().SetCurrentResultsJson("answers");
    Settings::Exercise().SetPausesJson("pauses");

    Settings::Exercise().LogoutCleanUpCurrentExercise();
    Settings::User().ClearUserSettings();
    // The key of the e-mail address stays with an empty value, and the user id falls back to -1.
    EXPECT_EQ(Files::Read(DataFolder::Path("user.txt")),
        "key=value\nuser-id=-1\nemail-7=\nrefresh-token=\nlogin-name=\npassword=\nsession-token=\nstudy-id=-1\nstudy-"
        "name=\n");

    ReopenSettings();
    // Another user on the same device must not see the answers, which come back once user 7 is set
    // again.
    Settings::User().SetUserId(8);
    EXPECT_EQ(Settings::Exercise().CurrentResultsJson(), "");
    Settings::User().SetUserId(7);
    EXPECT_EQ(Settings::Exercise().CurrentResultsJson(), "answers");
    // The clean-up drops the pauses although it keeps the answers.
    EXPECT_EQ(Settings::Exercise().PausesJson(), "");
    EXPECT_EQ(Settings::Exercise().ProcessedAnswerSteps(), -1);
    EXPECT_EQ(Settings::Exercise().CurrentStepIndex(), -1);
}

TEST_F(SettingsTest, TheShownNameDependsOnTheKindOfAccount)
{
    // An ordinary account shows its login name. A citizen science account shows its nickname, or
    // nothing if that merely repeats the login name.
    const std::tuple<bool, QString, QString> cases[] = {
        {false, "Annie", "ann"}, {true, "Annie", "Annie"}, {true, "ann", ""}};
    Settings::User().SetLoginName("ann");
    Settings::NonPersistent().SetLoginName("ann");
    for (const auto& [isCitizen, nickname, shown] : cases) {
        Settings::User().SetIsCitizenScienceAccount(isCitizen);
        Settings::User().SetNickname(nickname);
        Settings::NonPersistent().UpdateProfileData(nickname, "");
        // An empty nickname must leave the one from the call before in place.
        Settings::NonPersistent().UpdateProfileData("", "ann@example.org");
        EXPECT_EQ(Settings::User().Nickname(), shown);
        EXPECT_EQ(Settings::NonPersistent().Nickname(), shown);
    }
    Settings::Initialize();
    EXPECT_EQ(Settings::NonPersistent().Email(), "");
}

TEST_F(SettingsTest, TheImageSizeFollowsTheScreenOnceAndThenStays)
{
    using enum ImageSize;
    // The second number is the screen's width in inches, from which the dpi is derived: 720 / 2 =
    // 360. Both measures count: 720 pixels on 2 inches are Small, as are 599 on 5, while 560
    // pixels on 7 inches give Original.
    const std::tuple<float, float, ImageSize> screens[] = {
        {720, 2, Small}, {599, 5, Small}, {600, 5, Medium}, {1200, 6, Medium}, {560, 7, Original}};
    for (const auto& [pixels, inches, size] : screens) {
        Screen::SetSize({pixels, 2000});
        Screen::SetDpi(pixels / inches);
        EXPECT_EQ(DeviceSettings::DetectImageSize(), size) << pixels;
        // The first read stores Small, and later screens change what is detected but not what is
        // stored.
        EXPECT_EQ(Settings::Device().ImageSize(), Small);
        ReopenSettings();
    }
    EXPECT_EQ(Files::Read(DataFolder::Path("device.txt")), "key=value\nimage-size=Small\n");
}

TEST_F(SettingsTest, RememberedTopicsAreReplacedAsASet)
{
    const QString path = DataFolder::Path("companion.txt");
    CompanionRememberedTopicSettings& topics = Settings::RememberedTopics();
    topics.RememberTopic("sleep", true);
    // The repeated topic is kept once, and the one left out is written as False rather than
    // removed.
    topics.SetRememberedTopics({"sport", "food", "sport"});
    EXPECT_FALSE(topics.Contains("sleep"));
    EXPECT_EQ(Files::Read(path), "key=value\nsport=True\nfood=True\nsleep=False\n");

    // A folder in the place of the temporary file makes the write fail, and the topics in memory
    // must then still be the old ones.
    Files::CreateFolder(path + ".tmp");
    EXPECT_THROW(topics.SetRememberedTopics({"memory"}), IOException);
    EXPECT_THAT(topics.GetAllRememberedTopics(), ElementsAre("sport", "food"));

    Files::DeleteFolder(path + ".tmp");
    topics.SetRememberedTopics({});
    // An empty set also removes the entries that were kept as False.
    EXPECT_EQ(Files::Read(path), "key=value\n");
}

TEST_F(SettingsTest, AVersionIsThreeNumbersWhateverFollowsThem)
{
    const std::pair<const char*, const char*> versions[]{{"1.2.3", "1.2.3"}, {"10.200.3456", "10.200.3456"},
        {"1.2.3-rc", "1.2.3"}, {"2.3.4.12345678", "2.3.4"}, {"3.4.5b12345678", "3.4.5"}};
    for (const auto& [text, numbers] : versions) {
        const auto [first, second, third] = AppInfoSettings::TryParseVersion(text).value();
        EXPECT_EQ(Format("{0}.{1}.{2}", first, second, third), numbers);
    }
    // A suffix cannot stand in for a missing number, so fewer than three numbers give no version.
    for (const char* text : {"4", "4.", "4.5", "4.5.", "4.5.-rc", "4.5-rc", "4.-rc", "4-rc", "-rc"})
        EXPECT_FALSE(AppInfoSettings::TryParseVersion(text)) << text;
}

TEST_F(SettingsTest, VersionsCompareByNumber)
{
    EXPECT_EQ(AppInfoSettings::CompareVersions("1.2.3-beta", "1.2.3"), 0);
    // As text, 1.9.9 would come after 1.10.0; as numbers, 9 is less than 10.
    EXPECT_EQ(AppInfoSettings::CompareVersions("1.9.9", "1.10.0"), -1);
    EXPECT_EQ(AppInfoSettings::CompareVersions("1.2.4", "1.2.3"), 1);
    EXPECT_EQ(AppInfoSettings::CompareTermsVersions("1.10", "1.9"), 1);
    // Terms versions compare by two numbers, so the third makes no difference.
    EXPECT_EQ(AppInfoSettings::CompareTermsVersions("2.0.5", "2.0"), 0);
    // A missing second version counts as the newer one.
    EXPECT_EQ(AppInfoSettings::CompareTermsVersions("2.0", std::nullopt), -1);
    EXPECT_THROW(AppInfoSettings::CompareTermsVersions("2.", "2.0"), ArgumentException);
    // The last number does not fit into 32 bits and is refused rather than wrapped around.
    EXPECT_THROW(AppInfoSettings::CompareVersions("1.0.99999999999", "1.0.0"), ArgumentException);
    EXPECT_THAT([] { AppInfoSettings::CompareVersions("1.0", "1.0.0"); },
        testing::ThrowsMessage<ArgumentException>(testing::StrEq("could not parse versions '1.0' and '1.0.0'")));
}

TEST_F(SettingsTest, AppInfoIsCompleteAndNamesProduction)
{
    AppInfoSettings& info = Settings::AppInfo();
    EXPECT_EQ(info.EndPoint(), Api::ApiEnvironment::Production);
    EXPECT_TRUE(info.TryParseVersion(info.AppVersion()) && info.TryParseVersion(info.ApiVersion()));
    EXPECT_TRUE(info.TryParseLegalVersion(info.LegalTermsVersion()));
    EXPECT_GT(info.BuildNumber(), 0);
    EXPECT_GE(info.InitialLocalizationVersion(), 0);
    EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());
}

}
}
