#include "app/settings/UserSettings.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto NicknameKey = "nickname-";

}

UserSettings::UserSettings()
    : SettingsCryptBase("user", FileLocation::UserFolder)
{
}

QString UserSettings::Nickname()
{
    // Reading writes a missing key, and a study participant has no use for this one.
    const QString stored = IsCitizenScienceAccount() ? Get<QString>(PerUser(NicknameKey), "", Rsa) : QString();
    return ShownName(stored, LoginName());
}

void UserSettings::SetNickname(const QString& nickname)
{
    Set(PerUser(NicknameKey), nickname, Rsa);
}

QString UserSettings::ShownName(const QString& nickname, const QString& loginName)
{
    if (!IsCitizenScienceAccount())
        return loginName;
    return nickname == loginName ? QString() : nickname;
}

void UserSettings::ClearUserSettings()
{
    SetLoginName({});
    SetPassword({});
    // While the user id still names this user's key.
    SetEmail({});
    SetSessionToken({});
    SetRefreshToken({});
    SetStudyId(-1);
    SetUserId(-1);
    SetStudyName({});
}

}
