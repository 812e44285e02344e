#include "devtools/scenes/exercises/SceneLogin.h"

#include "devtools/login/Helper.h"
#include "devtools/scenes/LoadSceneButtonAction.h"
#include "rest/client/Configuration.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro::SceneLogin {

namespace {

namespace Login = Api::SelfTest::Helper;

/// The header of the subject's last login, so that the login of a staff scene is told apart.
QString subjectAuthorization;

QString Authorization()
{
    const auto& headers = Api::Configuration::Default()->DefaultHeader();
    const auto found = headers.find(Login::AUTH_KEY);
    return found == headers.end() ? QString() : found->second;
}

bool Try(void (*logIn)())
{
    QString failure;
    try {
        logIn();
        return true;
    } catch (const Login::LoginFailed& error) {
        failure = error.Message();
    } catch (const Exception& error) {
        // Such as a reply that cannot be read.
        failure = "The login failed: " + error.Message();
    }
    FailAndLeadBack("Login failed", failure);
    return false;
}

}

void FailAndLeadBack(const QString& header, const QString& text)
{
    SystemPopupLayout::CreateError(LocalizedString::Verbatim(header), LocalizedString::Verbatim(text));
    LoadSceneButtonAction::LoadScene(DeveloperScenes::Launcher);
}

bool AsSubject()
{
    // After a staff scene, its account would run the assignment, and activate a session that is not its own.
    if (Login::IsLoggedIn() && Authorization() != subjectAuthorization)
        Login::ForgetToken();
    if (!Try(Login::LoginSubject))
        return false;
    subjectAuthorization = Authorization();
    return true;
}

bool AsAdministrator()
{
    Login::ForgetToken();
    return Try(Login::LoginAdmin);
}

}
