/*
 * Asks the backend for a table under the condition that it is newer than the given version, and
 * routes the reply to one of two callbacks. A usable table is imported before `updated` runs; an
 * unchanged, failed or unusable one ends in `notUpdated`. The version reported to the caller comes
 * from the reply's ETag, and is the value to send as the condition next time.
 */
#include "app/NetworkErrorPopups.h"
#include "app/localization/Loca.h"
#include "foundation/logging/Log.h"
#include "rest/client/Configuration.h"
#include "rest/endpoints/Swagger.h"
#include "rest/endpoints/studies/LocalizationApi.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace Quorvane::Veltaro::Loca {
namespace {

using TableResponse = Api::ApiResponse<QString>;

// Takes the first run of digits, so both "42" and W/"42" give 42. Without the header, or without
// digits that parse, the version is 0.
qint64 VersionOf(const TableResponse& response)
{
    static const QRegularExpression digits(R"(\d+)");
    const auto tag = response.Headers().find("ETag");
    return tag == response.Headers().end() ? 0 : ParseInt64(digits.match(tag->second).captured()).value_or(0);
}

/// What happens when the reply to one update is in.
struct Update {
    UpdateCallback updated;
    Action notUpdated;

    void Succeed(const TableResponse& response) const
    {
        // A reply without data goes to the import as an empty text.
        const QString csv = response.Data().value_or(QString());
        if (!ImportLocalizationTable(csv, ImportMode::Replace))
            return Fail(response.StatusCode(), response.Outcome().Unusable());
        if (updated)
            updated(VersionOf(response), csv);
    }

    void Fail(int status, const Api::ReplyOutcome& outcome) const
    {
        // An unchanged table arrives through the error callback, though it is an expected outcome;
        // hence it is logged as information only.
        if (outcome.IsNotModified())
            Log::Info("Loca", "No update required. Localization table was not modified.");
        else
            Log::ErrorFormat(
                "Loca", "Could not update localization table. status: {0} ({1})", status, Api::StatusName(status));
        if (notUpdated)
            notUpdated();
    }
};

/// Sends a request with the version as its condition, which no other request may carry.
void SendConditionally(qint64 version, const auto& send)
{
    // The default configuration is shared, so the header may stay on it only while `send` runs.
    // The guard also removes it when `send` throws.
    const auto configuration = Api::Configuration::Default();
    configuration->AddDefaultHeader("If-None-Match", Format(R"("{0}")", version));
    const QScopeGuard removeHeader([&configuration] { configuration->RemoveDefaultHeader("If-None-Match"); });
    send();
}

}

void UpdateLocalizationTable(UpdateCallback updateCallback, Action noUpdateCallback, qint64 localizationVersion)
{
    const Update update{std::move(updateCallback), std::move(noUpdateCallback)};
    // The app goes on with the texts it has, whatever the reply.
    const ScopedHold quiet = NetworkErrorPopups::Quiet();
    SendConditionally(localizationVersion, [&update] {
        // The reply callbacks copy `update`, because the local one is gone once this method
        // returns.
        Api::Swagger::LocalizationApi().ApiV1LocalizationUiGetAsyncWithHttpInfo(
            [update](const TableResponse& response) { update.Succeed(response); },
            [update](const Api::ErrorResponse& response) { update.Fail(response.StatusCode(), response.Outcome()); });
    });
}

}
