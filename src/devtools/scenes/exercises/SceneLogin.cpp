#include "devtools/scenes/exercises/SceneLogin.h"

#include "devtools/login/Helper.h"
#include "devtools/scenes/LoadSceneButtonAction.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro::SceneLogin {

namespace {

namespace Login = Api::SelfTest::Helper;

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
    return Try(Login::LoginSubject);
}

bool AsAdministrator()
{
    Login::ForgetToken();
    return Try(Login::LoginAdmin);
}

}
