/*
 * Drives the box that tells a participant what comes next. AutoSetForNextAssignment picks one
 * state from the settings, and each state is entered through SetState, which stops the running
 * wait, stores the button's action and writes the state into the content data. The waiting and
 * not-ready states then start a routine that ends by calling the refresh callback, through which
 * RefreshData can fetch the user data and lead to a new choice. A routine has to be started after
 * SetState, which would otherwise stop it at once.
 */
#include "screens/home/welcome/AssignmentInfoBoxContent.h"

#include "app/QuietRequests.h"
#include "app/events/ExerciseEvents.h"
#include "app/localization/Loca.h"
#include "app/settings/Settings.h"
#include "app/text/Emojis.h"
#include "app/text/Extensions.h"
#include "exercise/run/queue/AnswerStepObserver.h"
#include "foundation/logging/LogExtensions.h"
#include "host/controls/Button.h"
#include "host/device/DeviceServices.h"
#include "screens/flow/AuthenticationObserver.h"
#include "screens/flow/UserDataHelper.h"
#include "screens/home/welcome/WelcomeScreenObserver.h"
#include "ui/framework/layers/LayoutManager.h"
#include "ui/framework/templates/Content.h"
#include "ui/kit/base/Globals.h"
#include "ui/kit/widgets/GreyButton.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto& Template = Globals::Contents::AssignmentInfoBox;
constexpr auto EndOfStudy = "header_assignment_box_end_of_study";
constexpr auto ResultsPending = "header_assignment_results_pending";
constexpr double CountdownStepSeconds = 0.2;

QString Translated(const QString& key)
{
    return Loca::Get(key).ToString();
}

// The parameters are taken by value because the coroutine runs on after its caller's arguments are
// gone.
Routine CallAfter(TimeSpan delay, Action callback)
{
    co_await WaitForSeconds(delay.TotalSeconds());
    if (callback)
        callback();
}

}

AssignmentInfoBoxContent::AssignmentInfoBoxContent(Component* coroutiner)
    : _box(LayoutManager::Factory().GetContentData(Template))
    , _coroutiner(coroutiner)
{
    // The button belongs to the scene object, so it can only be looked up once that exists.
    _box->OnLinkedObjectCreated(this, [this] { SetUpButton(); });
}

// The first check that holds wins: the end of the study, then a finished study whose results are
// pending, then a wait for the start time, then answers that are still held up, then an unknown
// next assignment. Only when none of them applies can the exercise be started.
void AssignmentInfoBoxContent::AutoSetForNextAssignment(Action refreshData)
{
    if (WelcomeScreenObserver::IsStudyOver())
        return SetForEndOfStudy();
    if (Settings::User().IsStudyFinished())
        return SetNotReady(Translated(ResultsPending), Translated("btn_no_assignments_left"), std::move(refreshData));

    ExerciseSettings& exercise = Settings::Exercise();
    const QString button =
        Translated(exercise.ExerciseWasStartedPreviously() ? "btn_resume_exercise" : "btn_start_next_exercise");
    // An assignment that is over leaves none behind until the user data names the next.
    const bool isNextKnown = exercise.AssignmentId() >= 0;
    // With a start time of 10:00 there is a countdown at 9:59 and none at exactly 10:00. Without a
    // known assignment, that is with a negative id, the stored times are not looked at.
    if (isNextKnown && DateTimeOffset::Now() < exercise.NextAssignmentTime()) {
        SetWaiting(Translated("info_duration_next_exercise"), exercise.LastExerciseCompletionTime(),
            exercise.NextAssignmentTime(), std::move(refreshData));
    } else if (!AnswerStepObserver::Instance().HoldsNothingUp()) {
        SetNotReady(Translated(ResultsPending), button, std::move(refreshData));
    } else if (!isNextKnown) {
        SetNotReady(Translated("header_assignment_box_next_unknown"), button, std::move(refreshData));
    } else {
        SetReady(Translated("header_welcome_exercise_box"), button, StartAction());
    }
}

// Only a citizen scientist who has not signed up yet gets a button that can be tapped; the other
// cases end in the finished state.
void AssignmentInfoBoxContent::SetForEndOfStudy()
{
    if (!Settings::User().IsCitizenScienceAccount()) {
        SetFinished(Translated(EndOfStudy), Translated("btn_no_assignments_left"));
    } else if (Settings::User().IsSubscribedForNextStudy()) {
        SetNextStudyRequested();
    } else {
        SetReady(Translated(EndOfStudy), Translated("btn_join_next_study"),
            [this] { UserDataHelper::TryJoinNextStudy(Bind(this, [this] { SetNextStudyRequested(); })); });
    }
}

Action AssignmentInfoBoxContent::StartAction()
{
    const ExerciseEvents event = Settings::Exercise().ExerciseWasStartedPreviously()
        ? ExerciseEvents::ResumeExerciseRequested
        : ExerciseEvents::StartExerciseRequested;
    // The event and the assignment are fixed when the box is set, not when it is tapped. The flags
    // about the end of a study are cleared only on the tap.
    return [this, event, assignmentId = Settings::Exercise().AssignmentId()] {
        UserSettings& user = Settings::User();
        user.SetHasSeenEndOfStudyScreen(false);
        user.SetIsSubscribedForNextStudy(false);
        user.SetSelectedJoinStudyOption(false);
        Broadcast(this, event, ExerciseRequestArgs(assignmentId, false));
    };
}

void AssignmentInfoBoxContent::SetReady(const QString& text, const QString& buttonText, Action onButtonClick)
{
    LogInfo(this, "Set Ready!");
    SetState("available", std::move(onButtonClick));
    SetTexts(text, buttonText);
}

void AssignmentInfoBoxContent::SetNotReady(const QString& text, const QString& buttonText, Action refresh)
{
    LogInfo(this, "Set Not Ready!");
    // No action is passed, which both greys the button and keeps the refresh pace from starting
    // over.
    SetState("available");
    SetTexts(text, buttonText);
    // Each refresh in a row waits longer, so that a backend that cannot take the answers or tell the next task is
    // asked less and less often.
    if (refresh) {
        // A failure's headers count for one wait only: the exchange empties them, so the next wait
        // follows the plain pace unless that refresh fails too.
        const double wait = _refreshPace.Next(std::exchange(_failedRefresh, std::nullopt));
        _waitingRoutine = _coroutiner->StartRoutine(CallAfter(TimeSpan::FromSeconds(wait), refresh));
    }
}

void AssignmentInfoBoxContent::RefreshData(Action then)
{
    // Without a login, as in a developer scene, there is nothing to ask for. Offline, the box goes on from what is
    // stored, without waiting for a request that can only fail.
    if (!AuthenticationObserver::Instance().IsLoggedIn())
        return;
    if (DeviceServices::Current().reachability->Kind() == NetworkReachability::NotReachable)
        return then();
    // Success clears the stored failure, and an ordinary failure replaces it; both go on to
    // `then`, so one failed refresh does not end the cycle.
    const auto answered = [this, then](std::optional<Api::Headers> failure) {
        _failedRefresh = std::move(failure);
        then();
    };
    const auto updated = Bind(this, [answered] { answered(std::nullopt); });
    const auto failed = Bind(this, [answered](const Api::ErrorResponse& failure) {
        // A 401 has been through the renewal by now, and only the refusal of that ends the login.
        if (failure.Outcome().IsLoginEnded())
            return AuthenticationObserver::Instance().Renewal().LoginRefused();
        answered(failure.Headers());
    });
    const QuietRequests quiet;
    UserDataHelper::UpdateUserData(false, updated, updated, failed);
}

void AssignmentInfoBoxContent::SetFinished(const QString& text, const QString& buttonText)
{
    SetState("finished");
    SetTexts(text, buttonText);
}

void AssignmentInfoBoxContent::SetNextStudyRequested()
{
    SetFinished(Translated(EndOfStudy), Translated("btn_new_study_requested"));
}

void AssignmentInfoBoxContent::SetWaiting(
    const QString& message, DateTimeOffset startWait, DateTimeOffset endWait, Action onFinishedWaitingCallback)
{
    LogInfo(this, "Set Waiting!");
    SetState("waiting");
    _waitingRoutine =
        _coroutiner->StartRoutine(WaitRoutine(message, startWait, endWait, std::move(onFinishedWaitingCallback)));
}

Routine AssignmentInfoBoxContent::WaitRoutine(
    QString message, DateTimeOffset startWait, DateTimeOffset endWait, Action callback)
{
    const double total = (endWait - startWait).TotalSeconds();
    // Runs at least once, so that the box gets its text even if the end has already passed.
    do {
        const TimeSpan remaining = endWait - DateTimeOffset::Now();
        // The part still to wait, so the fill shrinks: with 100 seconds in all and 25 left it is
        // 0.25. An end that is not after the start gives no usable divisor and counts as full.
        const double share = total > 0 ? std::clamp(remaining.TotalSeconds() / total, 0.0, 1.0) : 1;
        _box->SetValueOverride(Template.Value.WaitingFillAmount, static_cast<float>(share));
        _box->SetValueOverride(Template.Value.Text,
            Format(R"(<size=120%>{0}</size>{1}<font="Sans Regular"><size=90%>{2}</size></font>)",
                Extensions::ToSimpleLocalizedString(remaining), "\n", message));
        co_await WaitForSeconds(CountdownStepSeconds);
    } while (DateTimeOffset::Now() < endWait);
    if (callback)
        callback();
}

void AssignmentInfoBoxContent::SetState(const QString& state, Action onButtonClick)
{
    // Comes first, because a wait still running would write its countdown over the new text.
    Cleanup();
    // Not while it is waiting for what is not there yet.
    if (state != "available" || onButtonClick)
        _refreshPace.Reset();
    _onButtonClick = std::move(onButtonClick);
    _box->SetValueOverride(Template.Value.State, state);
    _box->SetValueOverride(Template.Value.ButtonInteractable, _onButtonClick != nullptr);
}

void AssignmentInfoBoxContent::SetTexts(const QString& text, const QString& buttonText)
{
    // Kept without the markup, for the explanation that the grey button gives.
    _text = text;
    _box->SetValueOverride(Template.Value.ButtonText, buttonText);
    _box->SetValueOverride(Template.Value.Text,
        Format("<size=150%>{0}</size><indent=15%>{1}</indent>", Emojis::Get(Emoji::HandWaving), text));
}

void AssignmentInfoBoxContent::SetUpButton()
{
    Button* button = _box->FindComponent<Button>();
    if (!button)
        return LogWarn(this, "Button not active at creation: Abort");
    // A new scene object starts with all of its controls switched on.
    button->SetInteractable(_onButtonClick != nullptr);
    // Grey, it says why: what the box says above it.
    GreyButton::SayWhatIsMissing(*button->Object(), this, [this] { return LocalizedString::Verbatim(_text); });
    // The action is read at the tap, so a later SetState needs no new connection.
    button->Clicked().Connect(this, [this] {
        // A copy, since the action may change the state.
        if (const Action action = _onButtonClick)
            action();
    });
}

}
