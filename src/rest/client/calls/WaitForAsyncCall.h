#pragma once

#include "host/frames/Wait.h"
#include "rest/client/calls/ApiResponse.h"
#include "rest/records/shared/ApiErrorResponse.h"

namespace Quorvane::Veltaro::Api {

using ErrorResponse = ApiResponse<ApiErrorResponse>;

/// A delivery whose data its caller cannot use, as the failure that it amounts to.
template <class T>
ErrorResponse Unusable(const ApiResponse<T>& reply)
{
    return {reply.StatusCode(), reply.Headers(), std::nullopt, reply.Outcome().Unusable()};
}

/// Lets a routine wait until a call has finished, in whatever way.
class WaitForAsyncCallBase : public WaitObject {
public:
    bool KeepWaiting() const override { return !_succeeded && !_failed; }
    bool CallSucceeded() const { return _succeeded; }
    bool CallFailed() const { return _failed; }
    /// What the reply meant, as the client classified it. No reply until the call has ended.
    const ReplyOutcome& Outcome() const { return _outcome; }
    /// The same for a caller that cannot use what a delivery brought: then it is one whose body could not be used.
    ReplyOutcome FailureOutcome() const { return _succeeded ? _outcome.Unusable() : _outcome; }
    /// Those of the reply that the call ended with, such as a "Retry-After" of its failure. None without a reply.
    const Headers& ReplyHeaders() const { return _headers; }

protected:
    bool _succeeded = false;
    bool _failed = false;
    ReplyOutcome _outcome;
    Headers _headers;
};

template <class TSuccess, class TError = ApiErrorResponse>
class WaitForAsyncCall : public WaitForAsyncCallBase {
public:
    /// Either can be absent, whichever way the call ended.
    const std::optional<TSuccess>& Data() const { return _data; }
    const std::optional<TError>& Error() const { return _error; }

    /// A reply that comes after the time-out takes the time-out's place.
    void NotifySuccess(std::optional<TSuccess> data, ReplyOutcome outcome = ReplyOutcome(200), Headers headers = {})
    {
        _data = std::move(data);
        _error.reset();
        _outcome = outcome;
        _headers = std::move(headers);
        _succeeded = true;
        _failed = false;
    }

    void NotifyFail(std::optional<TError> error, ReplyOutcome outcome = {}, Headers headers = {})
    {
        _error = std::move(error);
        _outcome = outcome;
        _headers = std::move(headers);
        _failed = true;
    }

private:
    std::optional<TSuccess> _data;
    std::optional<TError> _error;
};

template <class TSuccess, class TError = ApiErrorResponse>
class WaitForAsyncCallWithHttpInfo : public WaitForAsyncCall<ApiResponse<TSuccess>, ApiResponse<TError>> {
public:
    const std::optional<ApiResponse<TSuccess>>& SuccessInfo() const { return this->Data(); }
    const std::optional<ApiResponse<TError>>& ErrorInfo() const { return this->Error(); }
    /// The failure that the finished call amounts to for a caller that cannot use its result: its error, or its
    /// delivery as one whose body could not be used.
    ErrorResponse Failure() const requires std::same_as<TError, ApiErrorResponse>
    {
        return SuccessInfo() ? Unusable(*SuccessInfo()) : *ErrorInfo();
    }
};

}
