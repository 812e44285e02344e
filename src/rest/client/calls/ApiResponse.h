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
    ApiResponse(int statusCode, Api::Headers headers, std::optional<T> data)
        : _statusCode(statusCode)
        , _headers(std::move(headers))
        , _data(std::move(data))
    {
    }

    /// 0 when no reply came.
    int StatusCode() const { return _statusCode; }
    void SetStatusCode(int code) { _statusCode = code; }
    const Api::Headers& Headers() const { return _headers; }
    void SetHeaders(Api::Headers headers) { _headers = std::move(headers); }
    const std::optional<T>& Data() const { return _data; }
    void SetData(std::optional<T> data) { _data = std::move(data); }

private:
    int _statusCode;
    Api::Headers _headers;
    std::optional<T> _data;
};

}
