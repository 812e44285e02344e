#include "devtools/scenes/exercises/SceneLogin.h"

#include "devtools/login/Helper.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro::SceneLogin {

namespace {

namespace Login = Api::SelfTest::Helper;

bool Try(void (*logIn)())
{
    try {
        logIn();
        return true;
    } catch (const Login::LoginFailed& failure) {
        SystemPopupLayout::CreateError(
            LocalizedString::Verbatim("Login failed"), LocalizedString::Verbatim(failure.Message()));
        return false;
    }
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
