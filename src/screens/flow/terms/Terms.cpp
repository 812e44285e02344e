/*
 * Answers which version of each document is required, and how that compares with what this device
 * and the backend have on record. The required version is read from the translations and the
 * accepted ones from the user settings, so nothing is cached here and each call sees the present
 * values.
 */
#include "screens/flow/terms/Terms.h"

#include "app/localization/Loca.h"
#include "app/settings/Settings.h"
#include "screens/flow/terms/LegalTermsLayout.h"

namespace Quorvane::Veltaro::Terms {
namespace {

// Any other type is handled as the security terms throughout, so a new type would need more than
// this test.
bool IsLegal(Type type)
{
    return type == Type::TermsAndConditions;
}

}

QString VersionToAccept(Type type)
{
    const QString key = IsLegal(type) ? "legal_terms_version" : "security_terms_version";
    // Every account that is not a citizen science account reads the "_study" key.
    return Loca::Get(LegalTermsLayout::KeyFor(key, !Settings::User().IsCitizenScienceAccount())).ToString();
}

QString RemotelyAccepted(Type type)
{
    UserSettings& user = Settings::User();
    return IsLegal(type) ? user.RemotelyAcceptedLegalTermsVersion() : user.RemotelyAcceptedSecurityTermsVersion();
}

QString LocallyAccepted(Type type)
{
    UserSettings& user = Settings::User();
    return IsLegal(type) ? user.LocallyAcceptedLegalTermsVersion() : user.LocallyAcceptedSecurityTermsVersion();
}

bool IsVersion(const QString& text)
{
    return AppInfoSettings::TryParseLegalVersion(text).has_value();
}

// The accepted text is tested first, so a malformed one counts as older even if the required one
// is malformed too. "1.2" is older than "1.3", while "1.3" against "1.3" is not.
bool IsOlder(const QString& accepted, const QString& required)
{
    if (!IsVersion(accepted))
        return true;
    return IsVersion(required) && AppInfoSettings::CompareTermsVersions(accepted, required) < 0;
}

bool AwaitsBackend(Type type)
{
    const QString required = VersionToAccept(type);
    // The local version must equal the required one. Once a newer version is required, an earlier
    // local acceptance is no longer sent.
    return LocallyAccepted(type) == required && IsOlder(RemotelyAccepted(type), required);
}

bool IsNeverAccepted(Type type)
{
    return !IsVersion(RemotelyAccepted(type)) && LocallyAccepted(type) != VersionToAccept(type);
}

void SaveAcceptedHere(const QString& version, Type type)
{
    UserSettings& user = Settings::User();
    if (IsLegal(type))
        user.SetLocallyAcceptedLegalTermsVersion(version);
    else
        user.SetLocallyAcceptedSecurityTermsVersion(version);
}

void SaveAccepted(const QString& version, Type type)
{
    UserSettings& user = Settings::User();
    if (IsLegal(type))
        user.SetRemotelyAcceptedLegalTermsVersion(version);
    else
        user.SetRemotelyAcceptedSecurityTermsVersion(version);
    // Writing the local version too keeps both records in step.
    SaveAcceptedHere(version, type);
}

}
