/*
 * Turns events of the REST client and of exercises into an indicator, a loading screen or a popup.
 * A sent request opens the indicator; a reply, good or bad, schedules its closing, and a failed
 * one also starts a connection check that decides on the popup. Successful replies are counted in
 * _deliveries, by which the routine behind an open popup notices that requests get through again.
 * An exercise takes two holds, one on error popups and one on the indicator, and keeps them until
 * it ends.
 */
#include "screens/flow/network/NetworkCommunicationObserver.h"

#include "app/device/ConnectionChecker.h"
#include "app/settings/Settings.h"
#include "exercise/model/ExerciseDefinition.h"
#include "foundation/extensions/ComponentExtensions.h"
#include "foundation/logging/LogExtensions.h"
#include "host/device/DeviceServices.h"
#include "rest/client/Outcome.h"
#include "screens/flow/network/RequestPopups.h"
#include "ui/kit/overlays/LoadingScreenLayout.h"
#include "ui/kit/overlays/WaitingIndicatorLayout.h"
#include "ui/kit/popups/SystemPopupLayout.h"

namespace Quorvane::Veltaro {
namespace {

/// Long enough for the indicator to stay up between two requests that follow each other.
constexpr double IndicatorLingerSeconds = 0.1;

// Asks the device only, so the answer is there at once. A link that leads nowhere counts as online
// here and is found out later, by the check after the failure.
bool IsOffline()
{
    return DeviceServices::Current().reachability->Kind() == NetworkReachability::NotReachable;
}

}

void NetworkCommunicationObserver::Initialize()
{
    using Self = NetworkCommunicationObserver;
    _loadingScreen = std::make_shared<LoadingScreenLayout>();
    _waitingIndicator = std::make_shared<WaitingIndicatorLayout>();

    ListenTo(ApiEvents::RequestSent, &Self::RequestSent);
    ListenTo(ApiEvents::SuccessResponseReceived, &Self::Delivered);
    ListenTo(ApiEvents::FailResponseReceived, &Self::FailResponseReceived);
    ListenTo(ApiEvents::StartLoadingProgress, &Self::StartLoadingProgress);
    ListenTo(ApiEvents::EndLoadingProgress, &Self::EndLoadingProgress);
    ListenTo(ApiEvents::ContentDownloaded, &Self::ContentDownloaded);
    ListenTo(ApiEvents::ConnectionRefused, &Self::ConnectionRefused);
    // Before the exercise's observer sends anything.
    ListenTo(ExerciseEvents::StartExerciseRequested, &Self::ExerciseBegins, CallOrder::EARLY);
    ListenTo(ExerciseEvents::ResumeExerciseRequested, &Self::ExerciseBegins, CallOrder::EARLY);
    // Set at the start and not in ExerciseBegins, so that the loading screen can still show while
    // the exercise loads.
    ListenTo(ExerciseEvents::ExerciseStarted, [this] { _hideLoadingScreen = true; });
    // Cancelled, or left with answers still pending, an exercise ends at the home screen without ExerciseOver.
    ListenTo(ExerciseEvents::ExerciseOver, &Self::ExerciseEnds);
    ListenTo(AppCycleEvents::RequestWelcomeScreen, &Self::ExerciseEnds, CallOrder::EARLY);
    ListenTo(AppCycleEvents::UserLoggedOut, &Self::ExerciseEnds, CallOrder::EARLY);
    WaitingIndicator::ShowWhileWaiting().Connect(this, std::bind_front(&Self::ShowWaitingIndicatorWhileWaiting, this));
}

void NetworkCommunicationObserver::ShowWaitingIndicator(bool evenWhileHidden)
{
    // The loading screen wins even over `evenWhileHidden`.
    if ((WaitingIndicator::IsHidden() && !evenWhileHidden) || _isShowingLoadingScreen)
        return;
    // A close left over from the last reply would take the indicator away from this request. With
    // a reply at 0 s and a request at 0.05 s, the close due at 0.1 s is called off.
    _pendingClose.Stop();
    if (!_waitingIndicator->Layout()->IsInScene())
        _waitingIndicator->Create(true);
}

void NetworkCommunicationObserver::ShowWaitingIndicatorWhileWaiting(Action callback, float seconds)
{
    // Asked for by name, not by a request: an exercise that hides the indicator of its requests still shows this.
    ShowWaitingIndicator(true);
    // The time only delays the callback; the indicator is not closed here when it is over.
    if (callback)
        WaitAndDo(this, WaitForSeconds(seconds), std::move(callback));
}

SystemPopupPtr NetworkCommunicationObserver::ShowErrorPopupWithBugReportButton(bool addOkButton)
{
    auto popup = SystemPopupLayout::CreateError("popup_header_unexpected_error", "popup_unexpected_error", false);
    // The kind of account is read at the tap, not when the popup is made.
    popup->AddButtonVertical("btn_send_bug_report",
        Bind(this, [this] { _issueReportRequested(Settings::User().IsCitizenScienceAccount()); }));
    if (addOkButton)
        popup->SetBackKeyButton(popup->AddButtonVertical("btn_ok", {}, true, ButtonStyle::Secondary));
    return popup;
}

void NetworkCommunicationObserver::RequestSent(const ApiRequestArgs& args)
{
    // Arguments without a request count as seen, and as not handling their own failure.
    const bool isUnseen = args.Request() && args.Request()->IsUnseen();
    if (!IsOffline()) {
        if (!isUnseen)
            ShowWaitingIndicator();
        return;
    }
    // Where nothing may be shown, nobody could let the reply through later, so it comes as it comes, and the caller
    // hears of it. Else the popup's only way on is to try again.
    if (isUnseen || (args.Request() && args.Request()->HandlesOwnFailure()))
        return;
    // The reply stays ignored until the popup closes. Its close handler then lets the reply
    // through, or sends the request again if none is to come, so ignoring and popup belong
    // together: without the popup the caller would wait in vain.
    RequestPopups::Client().IgnoreResponse(args.Request());
    StartRoutine(TryAgainOnceConnected(RequestPopups::ShowSentOffline(args)));
}

// Only a success counts. A failed reply goes straight to ResponseReceived, so it cannot pass for a
// restored connection.
void NetworkCommunicationObserver::Delivered()
{
    ++_deliveries;
    ResponseReceived();
}

void NetworkCommunicationObserver::ResponseReceived()
{
    // A close under way is not put off by further replies: with replies at 0 s and 0.06 s the
    // indicator goes at 0.1 s, not at 0.16 s.
    if (!_pendingClose.IsRunning())
        _pendingClose = StartRoutine(CloseWaitingIndicatorSoon());
}

void NetworkCommunicationObserver::FailResponseReceived(const ApiResponseArgs& args)
{
    // Nothing may cover an exercise, whoever sent the request.
    const bool isQuiet = (args.Request() && args.Request()->HandlesOwnFailure()) || _exerciseQuiet.IsHeld();
    LogInfo(this, QString("SuppresNetwork errors: ") + (isQuiet ? "True" : "False"));
    // Before the quiet return, as the indicator has to go even where the failure is not shown.
    ResponseReceived();
    if (isQuiet)
        return;
    // The arguments are copied, since the answer to the check may come after this method has
    // returned.
    const auto checked = [this, args](bool isConnected) { ConnectionChecked(args, isConnected); };
    ConnectionChecker::Instance().Check(Bind(this, checked), ConnectionChecker::TIMEOUT_DURATION);
}

void NetworkCommunicationObserver::ConnectionChecked(const ApiResponseArgs& args, bool isConnected)
{
    // Explaining a failure can itself throw, for instance where it has no response to read. The
    // participant then gets the general error popup instead of none.
    try {
        if (isConnected)
            RequestPopups::HandleNetworkErrors(args);
        else
            StartRoutine(TryAgainOnceConnected(RequestPopups::ShowConnectionLost(args)));
    } catch (const std::exception& error) {
        LogErrorFormat(this, "A failed request could not be reported: {0}", QString::fromUtf8(error.what()));
        ShowErrorPopupWithBugReportButton(true);
    }
}

void NetworkCommunicationObserver::ConnectionRefused(const ApiResponseArgs& args)
{
    // Nothing is switched off for good here: one reply that did not come says nothing of the next request.
    LogInfo(this, "Connection refused....");
    if (args.Response())
        LogInfo(this, "response args status code: " + Api::StatusName(args.Response()->statusCode));
    // Where the current exercise has a paradigm step, the refusal is logged as information only.
    if (const auto exercise = ExerciseDefinition::Current(); !exercise || !exercise->HasAnyParadigmStep())
        LogError(this, "Connection refused!");
}

Routine NetworkCommunicationObserver::TryAgainOnceConnected(SystemPopupPtr popup)
{
    // Compared with the count at the start, so only a later reply ends the wait: from 7, it takes
    // an 8. The popup is taken by value, which keeps it alive while the routine is suspended.
    const quint64 deliveries = _deliveries;
    const std::function<bool()> isDelivered = [this, deliveries] { return _deliveries > deliveries; };
    const std::function<bool()> isClosed = [popup] { return popup->Layout()->IsClosed(); };
    co_await ConnectionChecker::WaitUntilBack(isDelivered, isClosed);
    // The wait also ends when the popup is closed. Trying again then could repeat a request that
    // its closing has already dealt with.
    if (!popup->Layout()->IsClosed())
        RequestPopups::TryAgain(popup);
}

Routine NetworkCommunicationObserver::CloseWaitingIndicatorSoon()
{
    co_await WaitForSeconds(IndicatorLingerSeconds);
    _waitingIndicator->Close();
}

void NetworkCommunicationObserver::StartLoadingProgress(const StartLoadingArgs& args)
{
    if (_hideLoadingScreen)
        return;
    _loadingScreen->Initialize(args.ItemCount(), args.LoadingText());
    _loadingScreen->Create(true);
    // Keeps the indicator from opening on top until EndLoadingProgress clears it.
    _isShowingLoadingScreen = true;
}

void NetworkCommunicationObserver::ContentDownloaded()
{
    _loadingScreen->TrackProgress();
}

void NetworkCommunicationObserver::EndLoadingProgress()
{
    _loadingScreen->Close();
    _isShowingLoadingScreen = false;
}

void NetworkCommunicationObserver::ExerciseBegins()
{
    // Kept in members, because the holds have to outlast this method.
    _exerciseQuiet = NetworkErrorPopups::Quiet();
    _exerciseHidden = WaitingIndicator::Hide();
}

// May run twice for one exercise, as on ExerciseOver and then RequestWelcomeScreen, or with none
// running, so whatever is added here must bear repetition.
void NetworkCommunicationObserver::ExerciseEnds()
{
    _hideLoadingScreen = false;
    _exerciseQuiet.Release();
    _exerciseHidden.Release();
}

}
