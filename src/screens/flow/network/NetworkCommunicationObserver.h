#pragma once

#include "app/NetworkErrorPopups.h"
#include "app/WaitingIndicator.h"
#include "app/events/ExerciseEvents.h"
#include "foundation/events/BaseObserver.h"
#include "rest/client/ApiEvents.h"

namespace Quorvane::Veltaro {

class LoadingScreenLayout;
class SystemPopupLayout;
class WaitingIndicatorLayout;

/// Shows what the REST client is doing: the waiting indicator, the loading screen, and a popup for a failed request.
class NetworkCommunicationObserver : public BaseObserver<NetworkCommunicationObserver, ApiEvents, ExerciseEvents> {
public:
    static bool SuppressNetworkErrors() { return NetworkErrorPopups::AreSuppressed(); }
    static void SetSuppressNetworkErrors(bool suppress) { NetworkErrorPopups::SetSuppressed(suppress); }
    static bool HideWaitingIndicator() { return WaitingIndicator::IsHidden(); }
    static void SetHideWaitingIndicator(bool hide) { WaitingIndicator::SetHidden(hide); }

    /// It closes with the next reply.
    void ShowWaitingIndicator();
    void ShowWaitingIndicatorWhileWaiting(Action callback, float seconds);
    std::shared_ptr<SystemPopupLayout> ShowErrorPopupWithBugReportButton(bool addOkButton);

    /// Raised when the start-up cannot reach the backend, and must stop.
    Signal<>& StartUpRefused() { return _startUpRefused; }
    /// Raised when the participant wants to report an unexpected error, with whether they are a citizen scientist.
    Signal<bool>& IssueReportRequested() { return _issueReportRequested; }

private:
    void Initialize() override;

    void RequestSent(const ApiRequestArgs& args);
    void ResponseReceived();
    void FailResponseReceived(const ApiResponseArgs& args);
    void ConnectionChecked(const ApiResponseArgs& args, bool isConnected);
    void ConnectionRefused(const ApiResponseArgs& args);
    Routine CloseWaitingIndicatorSoon();

    void StartLoadingProgress(const StartLoadingArgs& args);
    void ContentDownloaded();
    void EndLoadingProgress();
    void SetExerciseRunning(bool isRunning);

    std::shared_ptr<LoadingScreenLayout> _loadingScreen;
    std::shared_ptr<WaitingIndicatorLayout> _waitingIndicator;
    RoutineHandle _pendingClose;
    bool _isShowingLoadingScreen = false;
    bool _hideLoadingIndicators = false;
    Signal<> _startUpRefused;
    Signal<bool> _issueReportRequested;
};

}
