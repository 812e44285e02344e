/*
 * Fetches what the backend knows of the logged-in participant and writes it into the settings.
 * UpdateUserData asks for the schedule first; its reply passes through StoreStudy and then
 * StoreNextAssignment or a cleanup, and with updateProfile LoadDetails sends three more requests
 * before the refresh is over. The user id noted at the start is compared again when a reply comes,
 * so a late one for another login stores nothing. TryJoinNextStudy is a path of its own that ends
 * by broadcasting a request for such a refresh.
 */
#include "screens/flow/UserDataHelper.h"

#include "app/NetworkErrorPopups.h"
#include "app/events/AppCycleEvents.h"
#include "app/settings/Settings.h"
#include "foundation/events/EventManager.h"
#include "foundation/logging/LogExtensions.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/accounts/SubjectsApi.h"
#include "rest/endpoints/accounts/UsersApi.h"
#include "rest/endpoints/studies/StudiesApi.h"
#include "screens/flow/network/RequestPopups.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro::UserDataHelper {
namespace {

using namespace Api;

constexpr auto Facility = "UserDataHelper";

// Handed to the fail callback when the login has changed, with status 0 and no error body, so that
// nothing of the late reply is passed on.
ErrorResponse NoReply()
{
    return {0, {}, std::nullopt};
}

/// What one refresh carries from request to request.
struct Refresh {
    int userId;
    Action finished;
    Callback<ErrorResponse> failed;

    /// A callback for both outcomes of a request: `step` gets the record, if there is one.
    template <class Record>
    auto Then(void (*step)(Refresh, const std::optional<Record>&)) const
    {
        // Copies the whole Refresh, since the local one is gone when the reply comes. Called
        // without an argument, the record is empty, yet the step still runs: LoadDetails counts on
        // that to notice a failed request as done.
        return [*this, step](const std::optional<Record>& record = {}) {
            if (Settings::User().UserId() == userId)
                step(*this, record);
            else if (failed)
                failed(NoReply());
        };
    }
};

void StoreStudy(const SubjectScheduleResponse& schedule)
{
    // A schedule without study info is read as an empty one, so id 0, an empty name and cleared
    // flags replace those of the former study instead of lingering.
    const auto study = schedule.StudyInfo().value_or(SubjectsStudyInfoResponse());
    UserSettings& user = Settings::User();
    user.SetStudyId(study.Id().value_or(0));
    user.SetStudyName(study.Title().value_or(""));
    user.SetIsCitizenScienceAccount(study.IsCitizenScience().value_or(false));
    user.SetHasCompanion(study.HasCompanion().value_or(false));
    user.SetHasTerms(study.HasTerms().value_or(false));
    user.SetAcceptedLegalTerms(schedule.LegalTermsAccepted().value_or(false));
    user.SetAcceptedLegalTermsVersion(schedule.LegalTermsAccepted().value_or(false));
    user.SetRemotelyAcceptedLegalTermsVersion(schedule.LegalTermsAcceptedVersion().value_or(""));
    user.SetAcceptedSecurityTerms(schedule.SecurityTermsAccepted().value_or(false));
    user.SetRemotelyAcceptedSecurityTermsVersion(schedule.SecurityTermsAcceptedVersion().value_or(""));
    user.SetIsStudyFinished(schedule.IsStudyCompleted().value_or(false));
    Settings::NonPersistent().SetLoginName(schedule.UserName().value_or(""));
}

void StoreNextAssignment(const NextSessionResponse& next)
{
    ExerciseSettings& exercise = Settings::Exercise();
    exercise.SetUpcomingSessionId(next.SessionId().value_or(0));
    exercise.SetAssignmentId(next.AssignmentId().value_or(0));
    exercise.SetProcessedAnswerSteps(next.StepsProcessed().value_or(0));
    // An absent state compares unequal to Active and so counts as not started.
    exercise.SetExerciseWasStartedPreviously(next.SessionState() == Enums::SessionState::Active);
    // StartsIn is relative, so it is turned into a point in time here, while the reply is fresh.
    // ScheduledDate counts only if that text cannot be parsed.
    exercise.SetNextAssignmentTime(ParseTime(next.StartsIn().value_or(""), next.ScheduledDate()));
}

void StudyReceived(Refresh refresh, const std::optional<StudyInfoResponse>& study)
{
    // Without a list the languages stay empty, as LoadDetails left them. The step reports itself
    // finished either way, or the count there would never reach zero.
    if (study && study->SupportedLanguages()) {
        const auto& languages = *study->SupportedLanguages();
        Settings::NonPersistent().SetSupportedLanguages({languages.begin(), languages.end()});
    }
    if (refresh.finished)
        refresh.finished();
}

void UserReceived(Refresh refresh, const std::optional<UserInfoResponse>& user)
{
    if (user)
        Settings::User().SetIsEmailVerified(user->IsEmailVerified().value_or(false));
    if (refresh.finished)
        refresh.finished();
}

void ProfileReceived(Refresh refresh, const std::optional<SubjectProfile>& profile)
{
    // A profile that came without a name or address overwrites the stored one with empty text; no
    // profile at all leaves the stored one alone.
    if (profile)
        Settings::NonPersistent().UpdateProfileData(profile->Name().value_or(""), profile->Email().value_or(""));
    else
        LogError(Facility, "Updating profile failed.");
    if (refresh.finished)
        refresh.finished();
}

/// The profile, the account and the study, asked for together, since none needs another's reply: each may fail
/// without failing the refresh, which is over with the last of them, or with the first that finds another login.
void LoadDetails(const Refresh& refresh)
{
    // Both live on the heap because each request gets its own copy of the Refresh, and the copies
    // must share one count and one flag.
    const auto left = std::make_shared<int>(3);
    const auto isOver = std::make_shared<bool>(false);
    Refresh each = refresh;
    // Counts 3, 2, 1, 0 and calls on at 0. If another login is found after the first reply, the
    // count stays at 2, so the finished callback can no longer follow the failure.
    each.finished = [left, finished = refresh.finished] {
        if (--*left == 0 && finished)
            finished();
    };
    each.failed = [isOver, failed = refresh.failed](const ErrorResponse& failure) {
        // The exchange lets the first failure through and swallows the others, so three replies
        // after a logout make one call.
        if (!std::exchange(*isOver, true) && failed)
            failed(failure);
    };
    // Emptied before the requests go out, so that a failed study request does not leave the
    // languages of an earlier study.
    Settings::NonPersistent().SetSupportedLanguages({});
    const auto profile = each.Then(ProfileReceived);
    Swagger::SubjectsApi().ApiV1SubjectsCurrentProfileGetAsync(profile, profile);
    const auto user = each.Then(UserReceived);
    Swagger::UsersApi().ApiV1UsersCurrentGetAsync(user, user);
    const auto study = each.Then(StudyReceived);
    // Uses the study id that StoreStudy writes, which is why the details are asked for only after
    // the schedule has been stored.
    Swagger::StudiesApi().ApiV1StudiesByIdGetAsync(Settings::User().StudyId(), false, study, study);
}

/// What may pass is offered again by `tryAgain`. Anything else is told in the join's own words.
void JoiningFailed(const ErrorResponse& response, Action tryAgain)
{
    const QStringList codes = ErrorCodesOf(response);
    // A final refusal with this code is an expected answer and is not logged; the same code on an
    // outcome that may pass still is.
    if (!response.Outcome().Is(Outcome::RefusedForGood) || !codes.contains("CitizenScienceStudyNotFound")) {
        LogErrorFormat(Facility, "An unexpected error occured when trying to join next study: {0} - [ {1} ]",
            response.StatusCode(), codes.join(", "));
    }
    if (!RequestPopups::ShowPassingFault(response, std::move(tryAgain)))
        SystemPopupLayout::CreateInfo("join_next_study_failed_header", "join_next_study_failed_text");
}

}

void UpdateUserData(
    bool updateProfile, Action dataUpdatedCallback, Action studyFinishedCallback, Callback<ErrorResponse> failCallback)
{
    // The id is taken before the request goes out, to be compared with that of the login present
    // when the reply comes. The fail callback is copied here because the original is moved into
    // the call at the end.
    Refresh refresh{Settings::User().UserId(), std::move(dataUpdatedCallback), failCallback};
    const auto received = [=](const ApiResponse<SubjectScheduleResponse>& reply) mutable {
        const auto& schedule = reply.Data();
        if (!schedule || Settings::User().UserId() != refresh.userId) {
            if (refresh.failed)
                refresh.failed(schedule ? NoReply() : Unusable(reply));
            return;
        }

        // The app goes on with what it knew before, rather than wait on a blank screen.
        TryOnDisk(Facility, "The user data could not be stored.", [&] {
            // Has to come first: the branch below reads the finished flag that this call writes.
            StoreStudy(*schedule);
            if (schedule->NextAssignment()) {
                StoreNextAssignment(*schedule->NextAssignment());
            } else if (Settings::User().IsStudyFinished()) {
                Settings::Exercise().CleanupCurrentExercise();
                // Reached only by a finished study without a next assignment; a finished one that
                // still has an assignment ends in the data callback. Replacing the callback in the
                // Refresh, rather than calling it here, lets the study's end also wait for the
                // details.
                refresh.finished = studyFinishedCallback;
            }
        });

        if (updateProfile) {
            LoadDetails(refresh);
        } else if (refresh.finished) {
            refresh.finished();
        }
    };
    Swagger::SubjectsApi().ApiV1SubjectsCurrentGetAsyncWithHttpInfo(received, std::move(failCallback));
}

void TryJoinNextStudy(Action successCallback)
{
    // Holds for a retry too, since the popup's offer runs this whole function again.
    if (!Settings::User().IsStudyFinished())
        return;
    const auto joined = [successCallback](const ApiResponse<SubjectsStudyInfoResponse>& response) {
        // Stored before the callback and the broadcast, so that both find the subscription already
        // set.
        Settings::User().SetIsSubscribedForNextStudy(true);
        if (successCallback)
            successCallback();
        Broadcast(&response, AppCycleEvents::UpdateUserDataRequested);
    };
    const auto failed = [successCallback](const ErrorResponse& failure) {
        JoiningFailed(failure, [successCallback] { TryJoinNextStudy(successCallback); });
    };
    // Taken before the request is issued and held until this function returns. JoiningFailed shows
    // the popup for this request itself.
    const ScopedHold quiet = NetworkErrorPopups::Quiet();
    Swagger::SubjectsApi().ApiV1SubjectsCitizenSciencePutAsyncWithHttpInfo(joined, failed);
}

DateTimeOffset ParseTime(const QString& timeSpanInput, const std::optional<DateTimeOffset>& fallback)
{
    // The result rests on the device's clock: a span of 90 minutes parsed at 10:00 gives 11:30.
    if (const auto span = TimeSpan::TryParse(timeSpanInput))
        return DateTimeOffset::Now() + *span;
    LogError(Facility, "could not parse to time span: " + timeSpanInput);
    if (fallback)
        return *fallback;
    LogError(Facility, "No fallback value specified for time. Using DateTimeOffset.Now.");
    return DateTimeOffset::Now();
}

}
