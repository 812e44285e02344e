#pragma once

#include "rest/client/http/Http.h"

#include <optional>

namespace Quorvane::Veltaro::Api {

/// The result type of an operation that has none. Its data is always absent.
struct NoResult { };

/// The outcome of one call.
template <class T>
class ApiResponse {
public:
    /// For a reply of this status whose body could be used.
    ApiResponse(int statusCode, Api::Headers headers, std::optional<T> data)
        : ApiResponse(statusCode, std::move(headers), std::move(data), ReplyOutcome(statusCode))
    {
    }

    ApiResponse(int statusCode, Api::Headers headers, std::optional<T> data, ReplyOutcome outcome)
        : _statusCode(statusCode)
        , _headers(std::move(headers))
        , _data(std::move(data))
        , _outcome(outcome)
    {
    }

    /// 0 when no reply came. For the log: a caller decides by the outcome.
    int StatusCode() const { return _statusCode; }
    void SetStatusCode(int code)
    {
        _statusCode = code;
        _outcome = ReplyOutcome(code);
    }
    const Api::Headers& Headers() const { return _headers; }
    void SetHeaders(Api::Headers headers) { _headers = std::move(headers); }
    const std::optional<T>& Data() const { return _data; }
    void SetData(std::optional<T> data) { _data = std::move(data); }
    /// As the client worked it out when the reply came.
    const ReplyOutcome& Outcome() const { return _outcome; }

private:
    int _statusCode;
    Api::Headers _headers;
    std::optional<T> _data;
    ReplyOutcome _outcome;
};

}
