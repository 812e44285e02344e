/*
 * Each setting ties a typed property to a key and a default in one user table, and some also name
 * the cipher that can read cells the device key cannot. Keys built with PerUser contain the
 * present user id, so several users can share the file without overwriting each other's values.
 * The id therefore steers where those properties read and write: it has to be set before they are
 * used for a new user, and cleared after them.
 */
#pragma once

#include "app/settings/SettingProperty.h"
#include "app/settings/SettingsCryptBase.h"
#include "host/values/DateTime.h"

namespace Quorvane::Veltaro {

/// "user.txt": who is logged in, with tokens, study, accepted terms and preferences.
class UserSettings : public SettingsCryptBase {
    using enum FallbackCipher;

public:
    // The default of VisionTestResult, so a user without a stored result reads as not tested.
    // Small whole numbers are exact in float, so a result can be compared with either marker by
    // ==.
    static constexpr float VISION_TEST_NOT_DONE = -2;
    static constexpr float VISION_TEST_INVALID = -1;

    UserSettings();

    // For user 42 the e-mail lies under "email-42"; once the id is back at -1, the same property
    // means "email--1". ClearUserSettings resets Email as the only PerUser value, so the others
    // stay in the file under the old id. It also writes -1 to StudyId, whose default is 1, so a
    // logged-out table differs from a fresh one.
    VELTARO_SETTING(UserId, int, "user-id", -1)
    VELTARO_SETTING(LoginName, QString, "login-name", "", Rsa)
    VELTARO_SETTING(Password, QString, "password", "", RsaWithAes)
    VELTARO_SETTING(SessionToken, QString, "session-token", "", RsaWithAes)
    VELTARO_SETTING(RefreshToken, QString, "refresh-token", "", RsaWithAes)
    VELTARO_SETTING(StudyId, int, "study-id", 1)
    VELTARO_SETTING(StudyName, QString, "study-name", "Veltaro", Rsa)
    VELTARO_SETTING(IsStudyFinished, bool, "is-study-finished", false)
    VELTARO_SETTING(HasSeenEndOfStudyScreen, bool, "has-seen-end-of-study-screen", false)

    VELTARO_SETTING(Email, QString, PerUser("email-"), "", Rsa)
    VELTARO_SETTING(IsEmailVerified, bool, PerUser("is-email-verified-"), false)
    VELTARO_SETTING(IsCitizenScienceAccount, bool, PerUser("citizen-science-"), false)
    VELTARO_SETTING(HasCompanion, bool, PerUser("has-companion-"), false)
    VELTARO_SETTING(HasTerms, bool, PerUser("has-terms-"), false)
    VELTARO_SETTING(DidOnboarding, bool, PerUser("did-onboarding-"), false)
    VELTARO_SETTING(NotificationsEnabled, bool, PerUser("receive-notifications-"), false)
    VELTARO_SETTING(NotificationsEarlyTime, TimeSpan, PerUser("notifications-from-"), TimeSpan())
    VELTARO_SETTING(NotificationsLateTime, TimeSpan, PerUser("notifications-to-"), TimeSpan(23, 59, 0))
    VELTARO_SETTING(VisionTestResult, float, PerUser("vision-test-result-"), VISION_TEST_NOT_DONE)
    VELTARO_SETTING(IsSubscribedForNextStudy, bool, PerUser("subscribed-for-next-study-"), false)
    VELTARO_SETTING(SelectedJoinStudyOption, bool, PerUser("selected-join-study-option-"), false)
    VELTARO_SETTING(
        TwoFactorAuthCodeValidUntil, DateTime, PerUser("last-two-factor-auth-code-requested-"), DateTime::Now())

    VELTARO_SETTING(AcceptedLegalTerms, bool, PerUser("accepted-terms-"), false, Aes)
    VELTARO_SETTING(AcceptedLegalTermsVersion, bool, PerUser("accepted-terms-version-"), false, Aes)
    VELTARO_SETTING(RemotelyAcceptedLegalTermsVersion, QString, PerUser("accepted-terms-version-string-"), "0.0", Aes)
    VELTARO_SETTING(LocallyAcceptedLegalTermsVersion, QString, PerUser("accepted-terms-version-local-"), "0.0", Aes)
    VELTARO_SETTING(AcceptedSecurityTerms, bool, PerUser("accepted-security-terms-"), false, Aes)
    VELTARO_SETTING(
        RemotelyAcceptedSecurityTermsVersion, QString, PerUser("accepted-security-terms-version-string-"), "0.0", Aes)
    VELTARO_SETTING(
        LocallyAcceptedSecurityTermsVersion, QString, PerUser("accepted-security-terms-version-local-"), "0.0", Aes)

    /// See ShownName.
    QString Nickname();
    // Stores under the present user's key whatever the account type, but Nickname reads that cell
    // only for a citizen scientist.
    void SetNickname(const QString& nickname);

    /// A study participant is shown by the login name. A citizen scientist is shown by the nickname, unless that
    /// only repeats the login name.
    QString ShownName(const QString& nickname, const QString& loginName);
    /// The key that belongs to the present user. Without one, its id is -1.
    QString PerUser(const char* prefix) { return prefix + ToText(UserId()); }

    /// At logout.
    void ClearUserSettings();
};

}
