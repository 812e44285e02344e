#pragma once

#include "rest/records/sessions/Sessions.h"
#include "screens/home/menu/BaseCitizenScienceMenuObserver.h"
#include "screens/home/welcome/AssignmentInfoBoxContent.h"

namespace Quorvane::Veltaro {

/// The page with the next assignment and, month by month, the finished ones.
class TaskHistoryObserver : public BaseCitizenScienceMenuObserver<TaskHistoryObserver> {
private:
    using Sessions = Api::List<Api::PastSessionResponse>;

    void Initialize() override;

    void ShowTaskList();
    Routine ShowTaskListRoutine();
    void CreateTaskListPage();
    void RefreshInfoBox();
    void UpdateInfoBox();

    void ShowFinishedAssignments(const Sessions& sessions);
    ContentDataPtr AddTaskButton(const Api::PastSessionResponse& session);
    Routine OpenTaskDetailsRoutine(Api::PastSessionResponse session, QString subTitle);

    /// The list that was opened last, and its box.
    std::shared_ptr<FullScreenContentPageLayout> _page;
    std::optional<AssignmentInfoBoxContent> _infoBox;
    RoutineHandle _opening;
};

}
