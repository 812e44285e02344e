/*
 * Defines the records a subject exchanges about their own account: profile, accepted terms,
 * notifications, joining a study and the study they belong to.
 */
#pragma once

#include "rest/records/core/Record.h"
#include "rest/records/shared/Enums.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

// Jwt carries the NoText and NoEquality marks here, where other records mark tokens Secret.
VELTARO_RECORD(SubjectProfile,
    (Name, QString, ReadOnly),
    (Email, QString, ReadOnly),
    (Jwt, QString, ReadOnly, NoText, NoEquality))

VELTARO_RECORD(ChangeProfileRequest,
    (Name, QString),
    (Email, QString))

struct AcceptTermsRequest {
    using TermsType = Enums::TermsType;

    // The member is called TermType but its JSON key is termsType, so the key is spelled out.
    VELTARO_MEMBERS(AcceptTermsRequest,
        (TermsId, QString),
        (Accept, bool),
        (TermType, Enums::TermsType, Plain, Key("termsType"), Label("TermsType")))
};

/// The window between two times of day.
struct DaySpan {
    // Fills the fields that VELTARO_MEMBERS declares below, so renaming From or To breaks these
    // initialisers. The times are kept as text and their order is not checked: 22:00 to 06:00 is
    // stored as given.
    DaySpan(TimeSpan from, TimeSpan to) : _valueFrom(from.ToString()), _valueTo(to.ToString()) { }

    // Both ends are QString, matching the text the constructor stores.
    VELTARO_MEMBERS(DaySpan,
        (From, QString, ReadOnly),
        (To, QString, ReadOnly))
};

// Has the same three members as the change request below, so settings can be copied across one by
// one.
VELTARO_RECORD(NotificationSettingsResponse,
    (NotificationsEnabled, bool),
    (ActiveHours, DaySpan),
    (TimeZoneId, QString))

VELTARO_RECORD(ChangeNotificationSettingsRequest,
    (NotificationsEnabled, bool),
    (ActiveHours, DaySpan),
    (TimeZoneId, QString))

/// Without a token it clears the registration.
VELTARO_RECORD(SetPushNotificationTokenRequest, (Token, QString, Secret))

VELTARO_RECORD(JoinCitizenScienceStudyRequest,
    (Email, QString),
    (Password, QString, Secret),
    (PreferredLanguage, QString),
    (TermsAndConditionsVersion, QString),
    (SecurityTermsVersion, QString, Label("PrivacyNoticeVersion")),
    (IsOver18YearsOld, bool))

VELTARO_RECORD(SubjectsStudyInfoResponse,
    (Id, int),
    (Title, QString),
    (IsCitizenScience, bool),
    (HasCompanion, bool),
    (HasTerms, bool, Key("termsRequired"), NoText))

VELTARO_RECORD(RegisteredStudySubjectResponse,
    (UserId, int),
    (UserName, QString),
    (Study, SubjectsStudyInfoResponse))

}
