/*
 * Covers the backend's calls about study subjects: registering them, joining and reading the
 * citizen-science study, and the settings of the current subject. Routes under "current" carry no
 * subject id, so whom they concern has to follow from the login the call is made under. The other
 * routes name a subject, a study or a user name in the path, or send what they need in the body.
 */
#pragma once

#include "rest/client/calls/Operation.h"
#include "rest/records/accounts/AccountAdministration.h"
#include "rest/records/accounts/Subjects.h"
#include "rest/records/accounts/Users.h"
#include "rest/records/sessions/SubjectSchedule.h"

namespace Quorvane::Veltaro::Api {

/* Some neighbours differ by little. Posting to "study/{studyId}" sends no body and returns one
   account, while its "batch" form takes a request and returns a List. "current/request-user-data"
   takes nothing, whereas "request-user-data" needs a UserDataRequest. */
class SubjectsApi : public ApiGroup {
public:
    using ApiGroup::ApiGroup;

    /* For subjectId 7 the route becomes "/api/v1/Subjects/7/status". The Put calls for
       notifications and profile answer with the same type as their Gets, so one handler can take
       both replies. The Get on "current" itself returns the schedule, not the profile. */
    VELTARO_OPERATION(ApiV1SubjectsBySubjectIdStatusPut, Put, "/api/v1/Subjects/{subjectId}/status", NoResult,
        (Path, int, subjectId), (Body, ChangeStatusRequest, request))
    VELTARO_OPERATION(
        ApiV1SubjectsCitizenScienceGet, Get, "/api/v1/Subjects/citizen-science", SubjectsStudyInfoResponse)
    VELTARO_OPERATION(ApiV1SubjectsCitizenSciencePost, Post, "/api/v1/Subjects/citizen-science",
        RegisteredStudySubjectResponse, (Body, JoinCitizenScienceStudyRequest, request))
    VELTARO_OPERATION(
        ApiV1SubjectsCitizenSciencePut, Put, "/api/v1/Subjects/citizen-science", SubjectsStudyInfoResponse)
    VELTARO_OPERATION(ApiV1SubjectsCurrentAcceptTermsPost, Post, "/api/v1/Subjects/current/accept-terms", NoResult,
        (Body, AcceptTermsRequest, request))
    VELTARO_OPERATION(ApiV1SubjectsCurrentDelete, Delete, "/api/v1/Subjects/current", NoResult)
    VELTARO_OPERATION(ApiV1SubjectsCurrentGet, Get, "/api/v1/Subjects/current", SubjectScheduleResponse)
    VELTARO_OPERATION(ApiV1SubjectsCurrentNotificationsGet, Get, "/api/v1/Subjects/current/notifications",
        NotificationSettingsResponse)
    VELTARO_OPERATION(ApiV1SubjectsCurrentNotificationsPut, Put, "/api/v1/Subjects/current/notifications",
        NotificationSettingsResponse, (Body, ChangeNotificationSettingsRequest, request))
    VELTARO_OPERATION(ApiV1SubjectsCurrentProfileGet, Get, "/api/v1/Subjects/current/profile", SubjectProfile)
    VELTARO_OPERATION(ApiV1SubjectsCurrentProfilePut, Put, "/api/v1/Subjects/current/profile", SubjectProfile,
        (Body, ChangeProfileRequest, request))
    VELTARO_OPERATION(ApiV1SubjectsCurrentPushTokenPut, Put, "/api/v1/Subjects/current/push-token", NoResult,
        (Body, SetPushNotificationTokenRequest, request))
    VELTARO_OPERATION(
        ApiV1SubjectsCurrentRequestUserDataPost, Post, "/api/v1/Subjects/current/request-user-data", NoResult)
    VELTARO_OPERATION(ApiV1SubjectsRequestUserDataPost, Post, "/api/v1/Subjects/request-user-data", NoResult,
        (Body, UserDataRequest, request))
    VELTARO_OPERATION(ApiV1SubjectsStudiesByStudyIdGet, Get, "/api/v1/Subjects/studies/{studyId}",
        StudySubjectsListResponse, (Path, int, studyId))
    VELTARO_OPERATION(ApiV1SubjectsStudyByStudyIdBatchPost, Post, "/api/v1/Subjects/study/{studyId}/batch",
        List<RegisteredStudySubjectExportResponse>, (Path, int, studyId), (Body, RegisterSubjectsBatchRequest, request))
    VELTARO_OPERATION(ApiV1SubjectsStudyByStudyIdPost, Post, "/api/v1/Subjects/study/{studyId}",
        RegisteredSubjectAccount, (Path, int, studyId))
    VELTARO_OPERATION(ApiV1SubjectsUserNameByUserNameGet, Get, "/api/v1/Subjects/user-name/{userName}",
        UserNameValidationResponse, (Path, QString, userName))
};

}
