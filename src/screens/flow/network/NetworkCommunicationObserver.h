#pragma once

#include "app/NetworkErrorPopups.h"
#include "app/WaitingIndicator.h"
#include "app/events/AppCycleEvents.h"
#include "app/events/ExerciseEvents.h"
#include "foundation/events/BaseObserver.h"
#include "rest/client/ApiEvents.h"

namespace Quorvane::Veltaro {

class LoadingScreenLayout;
class SystemPopupLayout;
class WaitingIndicatorLayout;

/// Shows what the REST client is doing: the waiting indicator, the loading screen, and a popup for a failed request.
/// It leaves alone a request whose caller handles its failure, or that is unseen, as the request says, and everything
/// while an exercise runs. Once the connection is back, a popup that says there is none tries again by itself.
class NetworkCommunicationObserver
    : public BaseObserver<NetworkCommunicationObserver, ApiEvents, ExerciseEvents, AppCycleEvents> {
public:
    /// It closes with the next reply.
    void ShowWaitingIndicator(bool evenWhileHidden = false);
    void ShowWaitingIndicatorWhileWaiting(Action callback, float seconds);
    std::shared_ptr<SystemPopupLayout> ShowErrorPopupWithBugReportButton(bool addOkButton);

    /// Raised when the participant wants to report an unexpected error, with whether they are a citizen scientist.
    Signal<bool>& IssueReportRequested() { return _issueReportRequested; }

private:
    void Initialize() override;

    void RequestSent(const ApiRequestArgs& args);
    void Delivered();
    void ResponseReceived();
    void FailResponseReceived(const ApiResponseArgs& args);
    void ConnectionChecked(const ApiResponseArgs& args, bool isConnected);
    void ConnectionRefused(const ApiResponseArgs& args);
    /// Once a reply has come, or the connection is back otherwise.
    Routine TryAgainOnceConnected(std::shared_ptr<SystemPopupLayout> popup);
    Routine CloseWaitingIndicatorSoon();

    void StartLoadingProgress(const StartLoadingArgs& args);
    void ContentDownloaded();
    void EndLoadingProgress();
    void ExerciseBegins();
    void ExerciseEnds();

    std::shared_ptr<LoadingScreenLayout> _loadingScreen;
    std::shared_ptr<WaitingIndicatorLayout> _waitingIndicator;
    RoutineHandle _pendingClose;
    /// How many replies have delivered so far.
    quint64 _deliveries = 0;
    bool _isShowingLoadingScreen = false;
    /// The exercise's screens are up, and no loading screen covers them.
    bool _hideLoadingScreen = false;
    /// An exercise is quiet from the start of its load to its end.
    ScopedHold _exerciseQuiet;
    ScopedHold _exerciseHidden;
    Signal<bool> _issueReportRequested;
};

}
