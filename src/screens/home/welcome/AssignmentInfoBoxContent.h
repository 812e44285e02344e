#pragma once

#include "host/scene/Component.h"
#include "host/values/DateTimeOffset.h"
#include "rest/client/Outcome.h"
#include "ui/framework/templates/ContentData.h"

namespace Quorvane::Veltaro {

/// Tells the participant what comes next: an assignment, a wait, or the end of the study. Each change of its state
/// ends the wait of the state before. The texts that it takes are finished ones.
class AssignmentInfoBoxContent : public Tracked {
public:
    /// Its waits run on the coroutiner.
    explicit AssignmentInfoBoxContent(Component* coroutiner);
    AssignmentInfoBoxContent(const AssignmentInfoBoxContent&) = delete;
    ~AssignmentInfoBoxContent() { Cleanup(); }

    const ContentDataPtr& Box() const { return _box; }

    /// Chooses the state from the settings. `refreshData` is called when a wait is over.
    void AutoSetForNextAssignment(Action refreshData);
    /// What the box asks for by itself: the user data, quietly, after which `then` follows whatever came of it. The
    /// wait before the next refresh follows the retry pace, and honours a failure's "Retry-After".
    void RefreshData(Action then);

    void SetReady(const QString& text, const QString& buttonText, Action onButtonClick);
    /// Its button cannot be tapped, and `refresh`, if any, is called at the retry pace.
    void SetNotReady(const QString& text, const QString& buttonText, Action refresh);
    void SetFinished(const QString& text, const QString& buttonText);
    void SetWaiting(
        const QString& message, DateTimeOffset startWait, DateTimeOffset endWait, Action onFinishedWaitingCallback);
    /// The finished state of a citizen scientist who has signed up for the next study.
    void SetNextStudyRequested();

    /// For when its page closes.
    void Cleanup() { _waitingRoutine.Stop(); }

private:
    void SetState(const QString& state, Action onButtonClick = {});
    void SetTexts(const QString& text, const QString& buttonText);
    void SetUpButton();
    void SetForEndOfStudy();
    Action StartAction();

    Routine WaitRoutine(QString message, DateTimeOffset startWait, DateTimeOffset endWait, Action callback);

    ContentDataPtr _box;
    Ref<Component> _coroutiner;
    RoutineHandle _waitingRoutine;
    Action _onButtonClick;
    /// What the box says now, without its emoji.
    QString _text;
    Api::RetryPace _refreshPace;
    /// The headers of the last refresh, if it failed.
    std::optional<Api::Headers> _failedRefresh;
};

}
