/*
 * Opens a page with a box about the next assignment and, below it, a button for each past session
 * under month headings. ShowTaskList starts a routine that fetches the sessions, filters and sorts
 * them, creates the page and then fills in the list. A tap on a button starts another routine,
 * which fetches two records and opens the details. Both routines share the handle _opening, so
 * starting one stops the other, and a logout stops whichever is running. _page and _infoBox belong
 * to the page created last, and the box is updated only while that page is shown.
 */
#include "screens/home/history/TaskHistoryObserver.h"

#include "app/localization/Loca.h"
#include "app/settings/Settings.h"
#include "foundation/logging/LogExtensions.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/sessions/SessionsApi.h"
#include "screens/flow/AuthenticationObserver.h"
#include "screens/home/PageState.h"
#include "screens/home/history/SessionCategoryExtensions.h"
#include "screens/home/history/TaskDetailsLayout.h"

#include <QRegularExpression>

namespace Quorvane::Veltaro {
namespace {

constexpr auto& TaskButton = Globals::Contents::TaskButton;
constexpr auto NoTasksColor = "#989898";

DateTime StartOf(const Api::PastSessionResponse& session)
{
    // Dereferences the date without a test: ShowTaskListRoutine has dropped the sessions that have
    // none before any reaches this helper.
    return session.StartDate()->ClockTime();
}

Api::Enums::Category CategoryOf(const Api::PastSessionResponse& session)
{
    return session.Category().value_or(Api::Enums::Category::None);
}

bool AreOfOneMonth(DateTime first, DateTime second)
{
    // The year counts too, so May of one year and May of the next get separate headings.
    return first.Year() == second.Year() && first.Month() == second.Month();
}

QString SubTitleOf(const Api::PastSessionResponse& session)
{
    // Cuts the weekday, with a comma and one space if they follow it, out of the culture's
    // pattern: "dddd, d MMMM yyyy" becomes "d MMMM yyyy".
    static const QRegularExpression weekday(R"(dddd,?\s?)");
    const Culture culture = Loca::Culture();
    return culture.Format(StartOf(session), culture.LongDatePattern().remove(weekday))
        + SessionCategoryExtensions::GetPartString(CategoryOf(session));
}

}

void TaskHistoryObserver::Initialize()
{
    ListenTo(AppCycleEvents::CompanionTaskListRequested, &TaskHistoryObserver::ShowTaskList);
    ListenTo(ExerciseEvents::AnswerQueueChanged, &TaskHistoryObserver::RefreshInfoBox);
    // No page of the participant's may open after they have left.
    ListenTo(AppCycleEvents::UserLoggedOut, [this] { _opening.Stop(); });
}

void TaskHistoryObserver::ShowTaskList()
{
    Settings::NonPersistent().SetAppState(AppState::Menu);
    _opening.Stop();
    _opening = StartRoutine(ShowTaskListRoutine());
}

Routine TaskHistoryObserver::ShowTaskListRoutine()
{
    const auto past = Api::Swagger::SessionsApi().ApiV1SessionsPastGetYield();
    co_await past;
    if (past->CallFailed()) {
        // Goes back to the welcome screen only if the state is still the one set by ShowTaskList,
        // so a state set by other code during the call is kept.
        if (Settings::NonPersistent().AppState() == AppState::Menu)
            Settings::NonPersistent().SetAppState(AppState::WelcomeScreen);
        // The failure's popup may offer to try again, and then the page opens after all.
        const auto isRetried = [past] { return past->CallSucceeded(); };
        // Without a successful retry the routine stays suspended here, until a new request for the
        // list, or a logout, stops it.
        co_await WaitUntil(isRetried);
        Settings::NonPersistent().SetAppState(AppState::Menu);
    }

    Sessions sessions = past->Data().value_or(Sessions());
    // Must come before the sort, which dereferences the start date. A session without an ID could
    // not be asked for its details.
    std::erase_if(sessions, [](const auto& session) { return !session.StartDate() || !session.SessionId(); });
    // Newest first, and sessions with equal starts keep the order of the reply. The month headings
    // rely on this, as they compare neighbours only.
    std::ranges::stable_sort(sessions, std::greater(), [](const auto& session) { return *session.StartDate(); });
    CreateTaskListPage();

    // The page already exists while this call runs. The finished sessions are added below the box
    // once it ends, whether it succeeded or not.
    const auto ready = Api::Swagger::SessionsApi().ApiV1SessionsReadyGetYield();
    co_await ready;
    if (ready->CallSucceeded())
        LogInfo(this, "Success!");
    ShowFinishedAssignments(sessions);
}

void TaskHistoryObserver::CreateTaskListPage()
{
    _page = CreateLayoutWithBigHeader("tasks_title", "Tasks");
    _page->AddSpace();
    _infoBox.emplace(this);
    _page->MainContainer()->AddContent(_infoBox->Box());
    _page->Layout()->OnLinkedObjectCreated(&*_infoBox, [this] {
        // From what is stored, so that the box is not blank until the reply. The page asks for the user data as it
        // opens, and tells of a failure.
        UpdateInfoBox();
        AuthenticationObserver::Instance().UpdateUserData(false, Bind(this, [this] { UpdateInfoBox(); }));
    });
    _page->Layout()->CloseEventHandler().Connect(&*_infoBox, [this](LayoutData&) { _infoBox->Cleanup(); });
}

void TaskHistoryObserver::RefreshInfoBox()
{
    // This method and UpdateInfoBox hand each other on as callbacks, so one update can lead to the
    // next refresh. The test at the start of both ends that chain once the page is no longer
    // shown.
    if (PageState::IsShown(_page.get()))
        _infoBox->RefreshData(Bind(this, [this] { UpdateInfoBox(); }));
}

void TaskHistoryObserver::UpdateInfoBox()
{
    if (PageState::IsShown(_page.get()))
        _infoBox->AutoSetForNextAssignment([this] { RefreshInfoBox(); });
}

void TaskHistoryObserver::ShowFinishedAssignments(const Sessions& sessions)
{
    _page->AddSpace();
    _page->AddSecondaryHeader("finished_assignments");
    if (sessions.empty()) {
        _page->AddSpace();
        _page->AddText("tasks_no_finished_tasks_text")
            ->SetValueOverride(Globals::Contents::TextAutoHeight.Value.Color, NoTasksColor);
    }

    for (size_t index = 0; index < sessions.size(); ++index) {
        const DateTime start = StartOf(sessions[index]);
        // With sessions of 5 May, 2 May and 28 April, headings come before the first and the
        // third. ShowLineBelow is then true, false, false, and ShowLastLine is true for the first
        // alone.
        if (index == 0 || !AreOfOneMonth(start, StartOf(sessions[index - 1]))) {
            _page->AddSpace();
            _page->AddSeparator(Loca::Culture().Format(start, Loca::Culture().YearMonthPattern()));
            _page->AddSpace();
        }
        const ContentDataPtr button = AddTaskButton(sessions[index]);
        button->SetValueOverride(TaskButton.Value.ShowLastLine, index == 0);
        button->SetValueOverride(TaskButton.Value.ShowLineBelow,
            index + 1 < sessions.size() && AreOfOneMonth(start, StartOf(sessions[index + 1])));
    }
}

ContentDataPtr TaskHistoryObserver::AddTaskButton(const Api::PastSessionResponse& session)
{
    const QString subTitle = SubTitleOf(session);
    ContentDataPtr button = _page->AddContent(TaskButton);
    button->SetValueOverride(TaskButton.Value.State, SessionCategoryExtensions::ToIconState(CategoryOf(session)));
    _page->Localize(button, TaskButton.Value.Title, SessionCategoryExtensions::ToLocalizedString(CategoryOf(session)));
    button->SetValueOverride(TaskButton.Value.Info, subTitle);
    // Captures copies of the session and the subtitle, because the list they come from is local to
    // ShowTaskListRoutine and gone by the time of a tap.
    button->AddCustomEvent(this, [this, session, subTitle] {
        _opening.Stop();
        _opening = StartRoutine(OpenTaskDetailsRoutine(session, subTitle));
    });
    return button;
}

// Takes its parameters by value, so that they live in the coroutine's own frame across the waits.
Routine TaskHistoryObserver::OpenTaskDetailsRoutine(Api::PastSessionResponse session, QString subTitle)
{
    const auto& api = Api::Swagger::SessionsApi();
    const auto performance = api.ApiV1SessionsBySessionIdSubjectPerformanceGetYield(session.SessionId());
    const auto statistics = api.ApiV1SessionsBySessionIdStatisticsGetYield(session.SessionId());
    co_await performance;
    co_await statistics;
    // Needs both replies, and the list must still be the current page, so that a late reply does
    // not open details over another one. A success without data shows default records.
    if (performance->CallSucceeded() && statistics->CallSucceeded() && PageState::IsCurrent(_page.get())) {
        ShowScreen<TaskDetailsLayout>(CategoryOf(session), subTitle,
            performance->Data().value_or(Api::SubjectPerformanceScoreResponse()),
            statistics->Data().value_or(Api::SessionSimpleStatistics()));
    }
}

}
