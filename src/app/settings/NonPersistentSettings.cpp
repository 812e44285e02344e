/*
 * Holds the profile in memory; the nickname shown is worked out by the user settings from nickname
 * and login name at each call.
 */
#include "app/settings/NonPersistentSettings.h"

#include "app/settings/Settings.h"

namespace Quorvane::Veltaro {

QString NonPersistentSettings::Nickname() const
{
    return Settings::User().ShownName(_nickname, _loginName);
}

void NonPersistentSettings::UpdateProfileData(const QString& nickName, const QString& email)
{
    if (!nickName.isEmpty())
        _nickname = nickName;
    if (!email.isEmpty())
        _email = email;
}

// The app state and the supported languages stay.
void NonPersistentSettings::ClearProfileData()
{
    _email.clear();
    _nickname.clear();
    _loginName.clear();
}

}
