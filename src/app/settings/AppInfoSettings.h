#pragma once

#include "app/settings/SettingProperty.h"
#include "foundation/tables/SettingsBase.h"
#include "rest/endpoints/ApiEnvironment.h"

namespace Quorvane::Veltaro {

/// The table that is shipped with the app, assets/resources/AppInfo.txt, and the comparison of versions.
class AppInfoSettings : public SettingsBase {
public:
    struct Version {
        int major = 0;
        int minor = 0;
        int revision = 0;

        auto operator<=>(const Version&) const = default;
    };

    AppInfoSettings();

    VELTARO_SETTING(AppVersion, QString, "app-version", "1.0.0")
    VELTARO_SETTING(ApiVersion, QString, "api-version", "1.0.0")
    VELTARO_SETTING(BuildNumber, int, "build-number", 0)
    VELTARO_SETTING(LegalTermsVersion, QString, "legal-terms-version", "1.0")
    VELTARO_SETTING(InitialLocalizationVersion, qint64, "localization-version", 0)
    VELTARO_SETTING(EndPoint, Api::ApiEnvironment, "end-point", Api::ApiEnvironment::AutoDetect)

    /// "1.2.3", and for terms "1.2". What follows the last number is ignored.
    static std::optional<Version> TryParseVersion(const QString& input);
    static std::optional<Version> TryParseLegalVersion(const QString& input);

    /// -1, 0 or 1. A text that does not parse raises ArgumentException.
    static int CompareVersions(const QString& versionA, const QString& versionB);
    /// The same for terms, but -1 when either is absent.
    static int CompareTermsVersions(const std::optional<QString>& versionA, const std::optional<QString>& versionB);
};

}
