#pragma once

#include "rest/client/Configuration.h"
#include "rest/client/calls/Conversions.h"
#include "rest/client/http/RestRequest.h"

#include <mutex>

namespace Quorvane::Veltaro::Api {

/// Sends requests, classifies their replies once (`Classified`), and brings outcomes and ApiEvents to the main thread,
/// from where it is called. It sends nothing again by itself but a request whose token was renewed. It must be held by
/// a shared pointer, as a Configuration does.
class ApiClient : public Conversions, public std::enable_shared_from_this<ApiClient> {
public:
    static constexpr const char* PlaceholderBasePath = "https://localhost";

    /// Null means the default configuration, here and in the other constructors.
    explicit ApiClient(const std::shared_ptr<Api::Configuration>& configuration);
    explicit ApiClient(const QString& basePath = PlaceholderBasePath);

    const IReadableConfiguration& Configuration() const;
    void SetConfiguration(const IReadableConfiguration* configuration) { _configuration = configuration; }
    /// Never ends with a slash.
    const QString& BaseUrl() const { return _baseUrl; }
    void SetBaseUrl(const QString& url);

    RestRequestPtr PrepareRequest(const CallParameters& parameters) const;

    /// The callback gets the reply on the main thread, and again after each manual retry. A failure that may pass
    /// offers that retry in its FailResponseReceived. A request that takes a late reply gets it too, after the
    /// time-out, if it delivers.
    void CallApiAsync(const CallParameters& parameters, ResponseCallback callback);
    void RetryAsync(RestRequestPtr request, ResponseCallback callback);
    /// Waits without running frames, and never retries.
    RestResponse CallApi(const CallParameters& parameters);

    /// Absent: send the request again, with the login that the default headers carry by then. Else the failure
    /// that its caller is to hear of.
    using RenewalOutcome = std::function<void(std::optional<RestResponse> failure)>;
    /// Sees a request that got 401 before anyone else hears of it. True when it takes the request, and then calls
    /// the outcome once; a request that is sent again so is not handed over a second time. Main thread only.
    using UnauthorizedHandler =
        std::function<bool(const RestRequestPtr& request, const RestResponse& refusal, RenewalOutcome outcome)>;
    void SetUnauthorizedHandler(UnauthorizedHandler handler) { _unauthorizedHandler = std::move(handler); }

    /// The request's next reply is dropped unseen.
    void IgnoreResponse(RestRequestPtr request);
    /// True when the request was still being ignored, so its reply is yet to come.
    bool UnignoreResponse(const RestRequestPtr& request);

    template <class T>
    QString ParameterToString(const T& value) const
    {
        if constexpr (std::same_as<T, DateTimeOffset>) {
            return value.ToString(Configuration().DateTimeFormat());
        } else if constexpr (IsCollection<T>) {
            QStringList items;
            for (const auto& item : value)
                items += ParameterToString(item);
            return items.join(',');
        } else {
            return ToText(value);
        }
    }

    /// The format "multi" gives each item of a collection a pair of its own.
    template <class T>
    TextPairs ParameterToKeyValuePairs(const QString& collectionFormat, const QString& name, const T& value) const
    {
        if constexpr (IsCollection<T>) {
            if (collectionFormat == "multi") {
                TextPairs pairs;
                for (const auto& item : value)
                    pairs.emplace_back(name, ParameterToString(item));
                return pairs;
            }
        }
        return {{name, ParameterToString(value)}};
    }

    /// The body as a stream: a file in the temporary folder when the reply names one, else bytes in memory.
    std::unique_ptr<QIODevice> DeserializeStream(const RestResponse& response) const;

    /// The reply with its outcome, as every reply of this client gets it: for whatever fetches past the client.
    /// `expectsJson`: the request asked for JSON, so that any other body in a delivery is not the backend's.
    static RestResponse Classified(RestResponse response, bool expectsJson = false);
    /// The body of a delivery is the backend's: no page, and JSON or nothing where JSON was asked for. A captive
    /// portal or a gateway answers with a page in its place, whatever its status.
    static bool IsBackendsBody(const RestResponse& response, bool expectsJson);
    static bool ExpectsJson(const RestRequest& request);

private:
    struct Call;
    using CallPtr = std::shared_ptr<const Call>;

    CallPtr MakeCall(RestRequestPtr request, ResponseCallback callback, bool isRenewed = false) const;
    void InterceptRequest(const CallPtr& call);
    void InterceptResponse(const CallPtr& call, const RestResponse& response);

    /// These run on the network thread too.
    void Send(const CallPtr& call);
    void InterceptAsyncResponse(const CallPtr& call, const RestResponse& response);
    void InterceptLateResponse(const CallPtr& call, const RestResponse& response);
    void Succeeded(const CallPtr& call, const RestResponse& response);
    void Failed(const CallPtr& call, const RestResponse& response);

    /// These on the main thread only.
    bool HandOverUnauthorized(const CallPtr& call, const RestResponse& refusal);
    void Report(const CallPtr& call, const RestResponse& response, bool allowManualRetry);
    void BroadcastFailure(const RestRequestPtr& request, const RestResponse& response, const ResponseCallback& retry);

    Ref<const IReadableConfiguration> _configuration;
    QString _baseUrl;
    std::mutex _ignoreLock;
    std::vector<RestRequestPtr> _ignoredResponses;
    UnauthorizedHandler _unauthorizedHandler;
};

}
