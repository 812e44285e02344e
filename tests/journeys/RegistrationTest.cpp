#include "journeys/FlowJourney.h"

namespace Quorvane::Veltaro {
namespace {

using namespace testing;

const Credentials Newcomer{"erna@example.org", "Ärmel-42x"};

class RegistrationTest : public FlowJourney {
protected:
    QString TextOfField() { return robot->WaitFor(Field()).GetComponent<InputField>()->Text(); }
};

TEST_F(RegistrationTest, EachPageChecksItsEntryAndKeepsIt)
{
    Launch();
    LoginPlayer::OpenLoginPage(*robot, true);
    robot->Tap("btn_register");
    robot->WaitFor("register_email_text");
    robot->Fill(Field(), "erna@");
    EXPECT_FALSE(IsEnabled("btn_continue"));
    robot->Fill(Field(), Citizen);
    robot->Tap("btn_continue");
    robot->WaitFor("register_mail_taken_text");
    robot->Tap("btn_ok");
    robot->Fill(Field(), Newcomer.login);
    robot->Tap("btn_continue");

    robot->Tap("tip_link");
    robot->Tap("btn_ok");
    robot->Fill(Field(), "Ärmel-4x");
    robot->WaitFor("change_password_new_invalid");
    EXPECT_FALSE(IsEnabled("btn_continue"));
    robot->Fill(Field(), Newcomer.password);
    robot->Tap("btn_continue");

    robot->Tap("i_accept_privacy_notice_toggle");
    robot->WaitFor("info_privacy_notice_text");
    GoBack();
    EXPECT_FALSE(IsEnabled("btn_register_now"));
    for (const auto& [page, entry] :
        {std::pair{"register_password_text", Newcomer.password}, {"register_email_text", Newcomer.login}}) {
        GoBack();
        robot->WaitFor(page);
        EXPECT_EQ(TextOfField(), entry);
        EXPECT_TRUE(IsEnabled("btn_continue"));
    }

    robot->Tap("btn_continue");
    robot->Tap(Target::Part("CloseButton"));
    robot->WaitFor("btn_begin");
    EXPECT_THAT(Requests("POST"), IsEmpty());
}

TEST_F(RegistrationTest, ARefusedRegistrationLeadsToTheFirstPage)
{
    server.Https().Inject(Fault::Fail(400, R"({"errors": [{"errorCode": "EmailAlreadyTaken"}]})").On("POST"));
    Launch();
    LoginPlayer::Register(*robot, Newcomer);
    robot->WaitFor("error_code_EmailAlreadyTaken");
    robot->WaitFor("btn_begin");
    EXPECT_FALSE(Authentication().IsLoggedIn());
}

}
}
