/*
 * Sends bug reports through the form and through a popup, and compares what the test server has
 * received. The report goes out under the reporter's own account, while the participant's token
 * has to stay in the default headers; the first test compares it after a failed and after a
 * successful try. The second test lets a missing resource lead to the report.
 */
#include "host/files/DataFolder.h"
#include "host/files/Files.h"
#include "host/scene/Scene.h"
#include "journeys/HomeJourney.h"
#include "rest/client/Configuration.h"
#include "rest/endpoints/Swagger.h"
#include "screens/home/reports/BugReportInputTracker.h"
#include "screens/home/reports/BugReporter.h"

namespace Quorvane::Veltaro {
namespace {

using namespace testing;

class BugReportTest : public HomeJourney {
protected:
    // Looked up anew at each call and null when there is none, which is how the tests tell an open
    // form from a closed one.
    static SceneObject* Named(const QString& name) { return Scene::Find("BugReporting")->Find(name); }
    static QString Token() { return Api::Configuration::Default()->DefaultHeader().at("Authorization"); }

    // Name and password on a line each. A new password counts at the next try, without a restart.
    static void SetReporterPassword(const QByteArray& password)
    {
        Files::Write(ConfigFolder::Path() + '/' + BugReporter::AccountFile, "reporter\n" + password + '\n');
    }
};

TEST_F(BugReportTest, ATesterReportsUnderTheReporterAccount)
{
    StartAtHome();
    RestAtHome();
    EXPECT_FALSE(Robot::Sees(Named("ReportButton")));
    BugReporter::Instance().OpenBugReportWindow(*Named("ReportWindow"));
    EXPECT_THAT(Named("ReportWindow")->Children(), IsEmpty());

    // Names under .invalid never resolve, so nothing sent to this address can reach a real server.
    Api::Swagger::ProductionBasePath = "https://production.invalid";
    Named("ReportButton")->GetComponentInParent<BugReportInputTracker>()->EnableDebugBugReportButton(true);
    robot->Frame();
    Photograph("button");
    robot->Tap(Named("ReportButton"));
    robot->WaitUntil("the form", [] { return Named("Send") != nullptr; });
    robot->Fill(Named("Title"), "Stuck");
    robot->Fill(Named("Description"), "One");
    robot->PressKey(Qt::Key_Return);
    robot->Tap(Named("AddStep"));
    robot->Fill(Named("Steps")->GetComponentInChildren<InputField>()->Object(), "Tap {1}");
    Photograph("form");

    SetReporterPassword("wrong");
    robot->Tap(Named("Send"));
    robot->WaitFor("bug_report_login_failed_text");
    robot->Tap("btn_ok");
    EXPECT_THAT(Requests("bug-report"), IsEmpty());
    // The refusal has renewed the participant's token, as every 401 does.
    const QString token = "Bearer " + Settings::User().SessionToken();
    EXPECT_EQ(Token(), token);

    SetReporterPassword(Password);
    robot->Tap(Named("Send"));
    robot->WaitUntil("the form to close", [] { return !Named("Send"); });
    EXPECT_EQ(Token(), token);
    // The report itself carried another token than the participant's, which is still in place.
    EXPECT_NE(server.Https().Requests("bug-report").at(0).headers.value("authorization"), token);
    EXPECT_EQ(QImage::fromData(server.ReadFile("bug-reports/1/screenshot.png")).size(), options.size);
    // The Return typed after "One" appears as a line break, and the braces in the step come
    // through as typed.
    EXPECT_THAT(server.ReadFile("bug-reports/1/description.txt").toStdString(),
        AllOf(StartsWith(R"( \\ *Stuck* \\ _Description:_ \\ {quote}One \\ {quote} \\  \\ )"
                         R"(_Steps to reproduce:_ \\ {quote}1. Tap {1} \\  \\ {quote})"),
            HasSubstr("Upcoming Session ID: "), ContainsRegex(R"(_RAM:_ [0-9,]+\.00 MB)"), EndsWith("??")));
}

TEST_F(BugReportTest, AMissingResourceIsReportedWithTheLogAloneAndThanksComeOnlyOnSuccess)
{
    StartAtHome();
    // One fault for two rounds: the first report fails and must not be thanked for, the second
    // succeeds.
    server.Https().Inject(Fault::Fail(400, R"({"errors": []})").On("bug-report").Times(1));
    for (const char* outcome : {"popup_message_unknown_error", "bug_report_sent_text"}) {
        Broadcast(this, ApiEvents::ResourceNotFound);
        robot->Tap("btn_send");
        robot->WaitFor(outcome);
        robot->Tap("btn_ok");
    }
    EXPECT_THAT(server.Https().Requests("bug-report").back().form.keys(), ElementsAre("logFile"));
}

}
}
