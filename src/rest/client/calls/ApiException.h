#pragma once

#include "host/core/Exception.h"

#include <any>

namespace Quorvane::Veltaro::Api {

/// A refused argument (400), or a body that cannot be encoded or decoded (500). HTTP failures are never raised.
class ApiException : public Exception {
public:
    explicit ApiException(int errorCode = 0, const QString& message = {}, std::any errorContent = {})
        : Exception(message)
        , _errorCode(errorCode)
        , _errorContent(std::move(errorContent))
    {
    }

    int ErrorCode() const { return _errorCode; }
    void SetErrorCode(int code) { _errorCode = code; }
    const std::any& ErrorContent() const { return _errorContent; }
    void SetErrorContent(std::any content) { _errorContent = std::move(content); }

private:
    int _errorCode;
    std::any _errorContent;
};

}
