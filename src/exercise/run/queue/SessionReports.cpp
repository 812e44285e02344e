#include "exercise/run/queue/SessionReports.h"

#include "app/settings/Settings.h"
#include "foundation/logging/LogExtensions.h"
#include "host/core/Exception.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/sessions/SessionsApi.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto Facility = "AnswerStepObserver";

}

SessionReports SessionReports::Load()
{
    SessionReports stored;
    const QString json = Settings::Exercise().SessionReportsJson();
    if (json.isEmpty())
        return stored;
    try {
        const auto values =
            Api::Json::Read<Api::List<Api::JsonValue>>(json.toUtf8()).value_or(Api::List<Api::JsonValue>());
        for (const Api::JsonValue& value : values) {
            stored._reports.push_back(
                Entry{Api::Json::Read<Api::SessionReport>(value.Json()).value_or(Api::SessionReport()),
                    DeliveryHistory::Of(value.Json(), true)});
        }
    } catch (const FormatException& error) {
        // Only this program writes it, and the file is replaced at once, so this is a damaged disk.
        LogErrorFormat(Facility, "The stored session reports cannot be read, and are removed: {0}", error.Message());
        stored.Save();
    }
    return stored;
}

void SessionReports::Add(const Api::SessionReport& report)
{
    _reports.push_back({report, {.isSessionReport = true}});
    Save();
}

std::vector<SessionReports::Entry>::iterator SessionReports::Find(const Api::SessionReport& report)
{
    return std::ranges::find(_reports, report, &Entry::report);
}

void SessionReports::Update(const Api::SessionReport& report, const DeliveryHistory& history)
{
    if (const auto found = Find(report); found != _reports.end() && found->history != history) {
        found->history = history;
        Save();
    }
}

void SessionReports::Remove(const Api::SessionReport& report)
{
    if (const auto found = Find(report); found != _reports.end()) {
        _reports.erase(found);
        Save();
    }
}

QString SessionReports::Describe(const Api::SessionReport& report)
{
    const int session = report.SessionId().value_or(-1);
    return report.State() ? Format("the state {0} of session {1}", *report.State(), session)
                          : Format("a pause of session {0}", session);
}

void SessionReports::Send(const Api::SessionReport& report, Api::Callback<Api::ReplyOutcome> onSuccess,
    Api::Callback<Api::ErrorResponse> onFail)
{
    const auto delivered = [onSuccess = std::move(onSuccess)](const auto& response) {
        if (onSuccess)
            onSuccess(response.Outcome());
    };
    const int session = report.SessionId().value_or(-1);
    if (report.State()) {
        Api::Swagger::SessionsApi().ApiV1SessionsByIdPutAsyncWithHttpInfo(
            session, Api::ChangeSessionStateRequest(*report.State()), delivered, std::move(onFail));
    } else {
        Api::Swagger::SessionsApi().ApiV1SessionsPausesPostAsyncWithHttpInfo(
            Api::SaveSessionPauseRequest(session, report.PauseDuration().value_or("")), delivered, std::move(onFail));
    }
}

void SessionReports::Save() const
{
    // A full disk must not keep the reports from being sent.
    TryOnDisk(Facility, "The session reports could not be stored.", [this] {
        // Each report with its history beside its own members, as an answer is stored.
        Api::List<Api::JsonValue> stored;
        for (const Entry& entry : _reports)
            stored.push_back(Api::JsonValue::Parse(entry.history.Beside(Api::Json::Write(entry.report))));
        Settings::Exercise().SetSessionReportsJson(
            _reports.empty() ? "" : QString::fromUtf8(Api::Json::Write(stored, Api::Json::Style::Indented)));
    });
}

}
