#pragma once

#include "rest/client/ApiClient.h"
#include "rest/client/calls/ApiGroup.h"
#include "rest/client/calls/Callback.h"
#include "rest/client/calls/WaitForAsyncCall.h"

namespace Quorvane::Veltaro::Api {

using FailCallback = Callback<std::optional<ApiErrorResponse>>;

/// The codes of the errors that a failure's body names, in their order.
QStringList ErrorCodesOf(const ErrorResponse& failure);
QStringList ErrorCodesOf(const List<ApiError>& errors);

struct RequiredArgument {
    const char* name;
    bool isGiven;
};

/// One call of an operation: first its arguments, in their order, then one way of sending it.
class OperationCall {
public:
    /// Raises ApiException 400 for the first argument that is not given. Returns `group`.
    static const ApiGroupBase& Require(
        const ApiGroupBase& group, const char* operation, std::initializer_list<RequiredArgument> arguments);

    /// Make it from what Require returned.
    OperationCall(const ApiGroupBase& group, const char* operation, Method method, const char* route,
        const char* accept, bool takesLateReply = false);

    template <class T>
    OperationCall& Path(const char* name, const std::optional<T>& value)
    {
        if (value)
            _parameters.pathParams.emplace_back(name, _client.ParameterToString(*value));
        return *this;
    }

    template <class T>
    OperationCall& Query(const char* name, const std::optional<T>& value)
    {
        if (value)
            _parameters.queryParams.emplace_back(name, _client.ParameterToString(*value));
        return *this;
    }

    template <class T>
    OperationCall& Form(const char* name, const std::optional<T>& value)
    {
        if (value)
            _parameters.formParams.emplace_back(name, _client.ParameterToString(*value));
        return *this;
    }

    template <class T>
    OperationCall& Body(const char*, const std::optional<T>& value)
    {
        if (value)
            _parameters.postBody = ApiClient::Serialize(*value);
        return *this;
    }

    OperationCall& File(const char* name, QIODevice* stream);
    OperationCall& RequiredFile(const char* name, QIODevice* stream) { return File(name, stream); }

    /// Whatever the status.
    template <class T>
    ApiResponse<T> Block()
    {
        return Decode<T>(_client.CallApi(_parameters));
    }

    /// A delivery whose body is not the backend's, such as a page in its place, calls `onFail`.
    template <class T>
    void SendWithHttpInfo(Callback<ApiResponse<T>> onSuccess, Callback<ErrorResponse> onFail)
    {
        const auto prepare = [onSuccess](const RestResponse& response) -> Action {
            if (!onSuccess)
                return [] {};
            return [onSuccess, decoded = Decode<T>(response)] { onSuccess(decoded); };
        };
        Start(prepare, std::move(onFail));
    }

    template <class T>
    void Send(Callback<std::optional<T>> successCallback, FailCallback failCallback)
    {
        SendWithHttpInfo<T>(DataOnly(std::move(successCallback)), DataOnly(std::move(failCallback)));
    }

    template <class T>
    std::shared_ptr<WaitForAsyncCall<T>> Yield()
    {
        auto wait = std::make_shared<WaitForAsyncCall<T>>();
        const auto delivered = [wait](const ApiResponse<T>& reply) {
            wait->NotifySuccess(reply.Data(), reply.Outcome(), reply.Headers());
        };
        SendWithHttpInfo<T>(delivered,
            [wait](const ErrorResponse& reply) { wait->NotifyFail(reply.Data(), reply.Outcome(), reply.Headers()); });
        return wait;
    }

    template <class T>
    std::shared_ptr<WaitForAsyncCallWithHttpInfo<T>> YieldWithHttpInfo()
    {
        auto wait = std::make_shared<WaitForAsyncCallWithHttpInfo<T>>();
        SendWithHttpInfo<T>(
            [wait](const ApiResponse<T>& reply) { wait->NotifySuccess(reply, reply.Outcome(), reply.Headers()); },
            [wait](const ErrorResponse& reply) { wait->NotifyFail(reply, reply.Outcome(), reply.Headers()); });
        return wait;
    }

private:
    /// A delivery without the data that was asked for cannot be used either, nor one whose body is not the backend's,
    /// also where it asks for none: the backend never answers with a page, and a captive portal does.
    template <class T>
    static ApiResponse<T> Decode(const RestResponse& response)
    {
        std::optional<T> data = ApiClient::Deserialize<T>(response);
        const bool isUsable =
            (response.outcome.IsUsable() && (data || std::same_as<T, NoResult>)) || !response.outcome.CarriesResult();
        return {response.statusCode, response.headers, std::move(data),
            isUsable ? response.outcome : response.outcome.Unusable()};
    }

    template <class T>
    static Callback<ApiResponse<T>> DataOnly(Callback<std::optional<T>> callback)
    {
        if (!callback)
            return {};
        return [callback](const ApiResponse<T>& response) { callback(response.Data()); };
    }

    /// `prepareSuccess` decodes a reply and returns its delivery, which keeps the two kinds of error apart.
    void Start(std::function<Action(const RestResponse&)> prepareSuccess, Callback<ErrorResponse> onFail);

    ApiClient& _client;
    QString _name;
    CallParameters _parameters;
};

}
