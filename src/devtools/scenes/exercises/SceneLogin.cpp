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
    SystemPopupLayout::CreateError(LocalizedString::Verbatim("Login failed"), LocalizedString::Verbatim(failure));
    LoadSceneButtonAction::LoadScene(DeveloperScenes::Launcher);
    return false;
}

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
