#pragma once

#include "rest/records/accounts/Subjects.h"
#include "rest/records/core/Record.h"
#include "rest/records/sessions/Sessions.h"

// clang-format off
namespace Quorvane::Veltaro::Api {

/// Where the participant stands: study, next session and accepted terms.
VELTARO_RECORD(SubjectScheduleResponse,
    (Id, int),
    (UserName, QString),
    (StudyInfo, SubjectsStudyInfoResponse),
    (NextAssignment, NextSessionResponse),
    (LegalTermsAccepted, bool),
    (LegalTermsAcceptedVersion, QString),
    (SecurityTermsAccepted, bool),
    (SecurityTermsAcceptedVersion, QString),
    (IsStudyCompleted, bool))

}
