/*
 * Builds a page with two groups of controls, one for logging in and one for starting an
 * assignment, and shows the group that fits the login state. Logging in sends the name and
 * password to the backend; once the token is accepted, the entries are remembered or forgotten and
 * the page switches over. Starting first asks the backend for the assignment, then loads the test
 * scene, requests the exercise there and destroys this object. Failures of either request end up
 * in the page's single output.
 */
#include "devtools/scenes/exercises/ExerciseTester.h"

#include "app/device/ZubPrefs.h"
#include "app/events/ExerciseEvents.h"
#include "devtools/login/Helper.h"
#include "devtools/scenes/DeveloperScenes.h"
#include "foundation/events/EventManager.h"
#include "host/controls/Toggle.h"
#include "host/scene/SceneObject.h"
#include "host/values/NumberText.h"
#include "rest/endpoints/accounts/LoginApi.h"
#include "rest/endpoints/sessions/AssignmentsApi.h"
#include "screens/flow/FormPage.h"
#include "ui/framework/templates/Content.h"

namespace Quorvane::Veltaro {

namespace {

namespace Login = Api::SelfTest::Helper;

constexpr auto UserKey = "scientist_user";
constexpr auto PasswordKey = "scientist_pw";
constexpr auto UnknownError = "An unknown error occured";

}

void ExerciseTester::OnStart()
{
    const auto page = ShowScreen<ToolPage>("Exercise tester");
    _userNameInput = page->AddField("User name", ZubPrefs::GetString(UserKey));
    _passwordInput = page->AddPasswordField("Password", ZubPrefs::GetString(PasswordKey));
    constexpr auto& Switch = Globals::Contents::SettingsSwitch;
    _rememberUserToggle = page->AddContent(Switch);
    _rememberUserToggle->SetValueOverride(Switch.Value.Text, "Remember");
    // The toggle starts switched on when a user name was kept by an earlier login.
    _rememberUserToggle->SetValueOverride(Switch.Value.CurrentValue, ZubPrefs::HasKey(UserKey));
    _loginControls = {_userNameInput, _passwordInput, _rememberUserToggle,
        page->AddButton("Log in", Bind(this, [this] { LoginClicked(); }))};

    _assignmentIdInput = page->AddField("Assignment ID");
    _assignmentControls = {_assignmentIdInput,
        page->AddButton("Start", Bind(this, [this] { StartAssignmentClicked(); })),
        page->AddButton("Log out", Bind(this, [this] { LogoutClicked(); }), ButtonStyle::Secondary)};
    _errorOutput = page->AddOutput();
    // This has to come last, since it walks both lists of controls and dereferences the output.
    UpdateUi();
}

void ExerciseTester::UpdateUi()
{
    for (const ContentDataPtr& control : _loginControls)
        control->SetVisible(!Login::IsLoggedIn());
    for (const ContentDataPtr& control : _assignmentControls)
        control->SetVisible(Login::IsLoggedIn());
    // Empties the output too, so an old error does not outlast a login or logout.
    ToolPage::ShowOutput(*_errorOutput, {});
}

void ExerciseTester::LoginClicked()
{
    const QString userName = FormPage::TextOf(*_userNameInput);
    const QString password = FormPage::TextOf(*_passwordInput);
    // Name and password are captured by value: the reply comes later, and what is remembered must
    // be what was sent, even if the fields have been edited since.
    const auto onSuccess = [=, this](const Api::ApiResponse<Api::JWTResponse>& reply) {
        if (!Login::TryUseToken(reply))
            return ToolPage::ShowOutput(*_errorOutput, UnknownError);
        Remember(userName, password);
        UpdateUi();
    };
    Api::Swagger::LoginApi().ApiV1LoginPostAsyncWithHttpInfo(Api::AuthenticateUserCommand(userName, password),
        Bind(this, onSuccess), Bind(this, [this](const ErrorResponse& response) { DisplayError(response); }));
}

// Handles the two entries separately. With the toggle on, the name "anna" and an empty password,
// the name is stored and the password key is deleted. With the toggle off, both keys go.
void ExerciseTester::Remember(const QString& userName, const QString& password) const
{
    const bool remembers = _rememberUserToggle->FindComponent<Toggle>()->IsOn();
    for (const auto& [key, value] : {std::pair(UserKey, userName), {PasswordKey, password}}) {
        if (remembers && !value.isEmpty())
            ZubPrefs::SetString(key, value);
        else
            ZubPrefs::DeleteKey(key);
    }
}

void ExerciseTester::LogoutClicked()
{
    Login::ForgetToken();
    UpdateUi();
}

void ExerciseTester::StartAssignmentClicked()
{
    const auto id = ParseInteger<int>(FormPage::TextOf(*_assignmentIdInput));
    if (!id)
        return ToolPage::ShowOutput(*_errorOutput, "Please specify a valid Assignment ID.");
    // The reply's content is not used; its success only shows that the assignment can be had
    // before the scene is changed.
    Api::Swagger::AssignmentsApi().ApiV1AssignmentsByIdGetAsyncWithHttpInfo(id,
        Bind(this, [this, id] { StartAssignment(*id); }),
        Bind(this, [this](const ErrorResponse& response) { DisplayError(response); }));
}

void ExerciseTester::StartAssignment(int id)
{
    // The callback below needs this component after the current scene has gone, so its object must
    // outlive the load. It destroys itself once the request is broadcast.
    Object()->SetSurvivesSceneLoads(true);
    DeveloperScenes::LoadExerciseTestScene(Bind(this, [this, id] {
        Broadcast(this, ExerciseEvents::StartExerciseRequested, ExerciseRequestArgs(id, true));
        Object()->Destroy();
    }));
}

void ExerciseTester::DisplayError(const ErrorResponse& response)
{
    // Without a reply there is no status or error list to show.
    if (response.Outcome().IsNoReply())
        return ToolPage::ShowOutput(*_errorOutput, UnknownError);
    const int status = response.StatusCode();
    QStringList errors;
    if (response.Data() && response.Data()->Errors()) {
        for (const Api::ApiError& error : *response.Data()->Errors())
            errors += Format("Error {0}: {1}", error.ErrorCode().value_or(""), error.ErrorDescription().value_or(""));
    }
    // The status line comes first, then one line for each listed error. If the reply lists none,
    // the status line stands alone.
    ToolPage::ShowOutput(
        *_errorOutput, Format("Status Code {0} ({1})\n", status, Api::StatusName(status)) + errors.join('\n'));
}

}
