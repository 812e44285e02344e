/*
 * Defines the events raised about REST calls and content loading, and the argument objects that go
 * with them. Each argument object takes its values at construction and hands them out through
 * const accessors, so one listener cannot change what the next one reads. Request and reply may
 * both be missing, and the text forms allow for that.
 */
#pragma once

#include "foundation/events/BaseArgs.h"
#include "host/core/Enum.h"
#include "rest/client/http/RestRequest.h"

namespace Quorvane::Veltaro {

/// REST traffic and content loading.
VELTARO_ENUM(ApiEvents, RequestSent, SuccessResponseReceived, FailResponseReceived, FailedToDownloadTexture,
    StartLoadingProgress, EndLoadingProgress, ContentDownloaded, UnauthorizedRequest, ConnectionRefused,
    ResourceNotFound)

class ApiRequestArgs : public BaseArgs<ApiEvents> {
public:
    ApiRequestArgs(Api::RestRequestPtr request, Api::ResponseCallback callback)
        : _request(std::move(request))
        , _callback(std::move(callback))
    {
    }

    const Api::RestRequestPtr& Request() const { return _request; }
    const Api::ResponseCallback& Callback() const { return _callback; }
    // A null request reads as "null", because there is then no resource to ask for.
    QString ToString() const override { return _request ? _request->Resource() : "null"; }

private:
    Api::RestRequestPtr _request;
    Api::ResponseCallback _callback;
};

/// Without arguments it has neither request nor response, as after the start-up's failed version check.
class ApiResponseArgs : public BaseArgs<ApiEvents> {
public:
    ApiResponseArgs() = default;
    // Left out, the callback is empty, so a receiver tests it before calling it.
    ApiResponseArgs(Api::RestRequestPtr request, Api::RestResponse response, Api::ResponseCallback callback = {})
        : _request(std::move(request))
        , _response(std::move(response))
        , _callback(std::move(callback))
    {
    }

    const Api::RestRequestPtr& Request() const { return _request; }
    // Empty after default construction. That differs from a reply with status 0, which is present
    // and can still carry an error message.
    const std::optional<Api::RestResponse>& Response() const { return _response; }
    /// Set only where the request may be sent again by hand, through ApiClient::RetryAsync.
    const Api::ResponseCallback& Callback() const { return _callback; }

    QString ToString() const override
    {
        // A missing response is named like status 0, so the two read alike in a log.
        return "ApiResponseArgs for call '" + (_request ? _request->Resource() : "")
            + "': " + Api::StatusName(_response ? _response->statusCode : 0);
    }

private:
    Api::RestRequestPtr _request;
    std::optional<Api::RestResponse> _response;
    Api::ResponseCallback _callback;
};

// Neither value is checked here, so a listener that divides by the count must allow for 0.
class StartLoadingArgs : public BaseArgs<ApiEvents> {
public:
    StartLoadingArgs(int itemCount, QString loadingText)
        : _itemCount(itemCount)
        , _loadingText(std::move(loadingText))
    {
    }

    int ItemCount() const { return _itemCount; }
    const QString& LoadingText() const { return _loadingText; }

private:
    int _itemCount;
    QString _loadingText;
};

}
