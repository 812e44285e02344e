/*
 * Keeps a list of session reports with their delivery histories, mirrors it into the settings
 * after each change, and posts single reports to the backend. Reports carry no identity of their
 * own: they are found by equality, and the first match, the oldest, is meant. Sending and keeping
 * are separate: Send touches neither the list nor the disk, so its caller must call Update or
 * Remove once the outcome is known.
 */
#include "exercise/run/queue/SessionReports.h"

#include "app/settings/DamagedRecords.h"
#include "app/settings/Settings.h"
#include "foundation/logging/LogExtensions.h"
#include "host/core/Exception.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/sessions/SessionsApi.h"

namespace Quorvane::Veltaro {
namespace {

constexpr auto Facility = "AnswerStepObserver";
/// Where the damaged ones came from.
constexpr auto StoreName = "session reports";

}

SessionReports SessionReports::Load()
{
    SessionReports stored;
    const QString json = Settings::Exercise().SessionReportsJson();
    if (json.isEmpty())
        return stored;
    // What cannot be read waits apart with its text, to be recovered, and the rest goes on.
    bool isDamaged = false;
    const auto keepApart = [&](const QByteArray& text, const QString& why) {
        isDamaged = true;
        LogErrorFormat(Facility, "A stored session report cannot be read, and is kept apart: {0}", why);
        DamagedRecords::Keep(StoreName, QString::fromUtf8(text));
    };
    // Stays empty when the whole text cannot be read, so that the loop is skipped and an empty
    // list is saved over the damaged text.
    Api::List<Api::JsonValue> values;
    try {
        values = Api::Json::Read<Api::List<Api::JsonValue>>(json.toUtf8()).value_or(values);
    } catch (const FormatException& error) {
        keepApart(json.toUtf8(), error.Message());
    }
    for (const Api::JsonValue& value : values) {
        try {
            // Report and history are read from the same JSON object, where Save puts them side by
            // side. Thrown here, a FormatException costs this one value and the loop goes on.
            const auto report = Api::Json::Read<Api::SessionReport>(value.Json());
            // A report names its session, and either a state or a pause's length.
            if (!report || !report->SessionId() || (!report->State() && !report->PauseDuration()))
                throw FormatException("It names no session, or neither a state nor a pause.");
            stored._reports.push_back(Entry{*report, DeliveryHistory::Of(value.Json(), true)});
        } catch (const FormatException& error) {
            keepApart(value.Json(), error.Message());
        }
    }
    if (isDamaged)
        stored.Save();
    return stored;
}

void SessionReports::Add(const Api::SessionReport& report)
{
    // Equal reports are not merged: two pauses of the same session and length are two entries, and
    // each must be delivered.
    _reports.push_back({report, {.isSessionReport = true}});
    Save();
}

std::vector<SessionReports::Entry>::iterator SessionReports::Find(const Api::SessionReport& report)
{
    return std::ranges::find(_reports, report, &Entry::report);
}

void SessionReports::Update(const Api::SessionReport& report, const DeliveryHistory& history)
{
    // An unchanged history costs no write. With two equal reports, the first takes the new history
    // and the second keeps its own.
    if (const auto found = Find(report); found != _reports.end() && found->history != history) {
        found->history = history;
        Save();
    }
}

void SessionReports::Remove(const Api::SessionReport& report)
{
    // Erases a single entry, so an equal report behind it stays and becomes the one that Find
    // returns next.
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
    // Takes the response as `auto`, so that one callback serves both requests below, and passes on
    // only its outcome. An empty `onSuccess` is allowed.
    const auto delivered = [onSuccess = std::move(onSuccess)](const auto& response) {
        if (onSuccess)
            onSuccess(response.Outcome());
    };
    const int session = report.SessionId().value_or(-1);
    // A state goes before a pause: a report with both would send its state alone. Only one branch
    // runs, so `onFail` can be moved in either.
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
        // The report is written and parsed again to get a JSON value that the history's members
        // can join. The list's order is kept, so that the oldest comes first after a Load too.
        for (const Entry& entry : _reports)
            stored.push_back(entry.history.Beside(Api::JsonValue::Parse(Api::Json::Write(entry.report))));
        Settings::Exercise().SetSessionReportsJson(
            _reports.empty() ? "" : QString::fromUtf8(Api::Json::Write(stored, Api::Json::Style::Indented)));
    });
}

}
