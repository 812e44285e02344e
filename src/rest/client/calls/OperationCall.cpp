#include "rest/client/calls/OperationCall.h"

#include "foundation/logging/Log.h"
#include "host/core/TypeName.h"

namespace Quorvane::Veltaro::Api {

namespace {

QString NameOf(const ApiGroupBase& group, const char* operation)
{
    return ShortTypeName(typeid(group)) + "->" + operation;
}

}

const ApiGroupBase& OperationCall::Require(
    const ApiGroupBase& group, const char* operation, std::initializer_list<RequiredArgument> arguments)
{
    for (const RequiredArgument& argument : arguments) {
        if (!argument.isGiven)
            throw ApiException(400,
                Format("Missing required parameter '{0}' when calling {1}", argument.name, NameOf(group, operation)));
    }
    return group;
}

OperationCall::OperationCall(const ApiGroupBase& group, const char* operation, Method method, const char* route,
    const char* accept, bool takesLateReply)
    : _client(group.Configuration()->ApiClient())
    , _name(NameOf(group, operation))
    , _parameters{.path = route,
          .method = method,
          .headerParams = group.Configuration()->DefaultHeader(),
          .takesLateReply = takesLateReply}
{
    _parameters.headerParams["Accept"] = accept;
    if (const auto key = group.Configuration()->GetApiKeyWithPrefix("Authorization"); key && !key->isEmpty())
        _parameters.headerParams["Authorization"] = *key;
}

OperationCall& OperationCall::File(const char* name, QIODevice* stream)
{
    if (stream)
        _parameters.fileParams.push_back(ApiClient::ParameterToFile(name, *stream));
    return *this;
}

QStringList ErrorCodesOf(const ErrorResponse& failure)
{
    return ErrorCodesOf(failure.Data().value_or(ApiErrorResponse()).Errors().value_or(List<ApiError>()));
}

QStringList ErrorCodesOf(const List<ApiError>& errors)
{
    QStringList codes;
    for (const ApiError& error : errors)
        codes += error.ErrorCode().value_or("");
    return codes;
}

void OperationCall::Start(std::function<Action(const RestResponse&)> prepareSuccess, Callback<ErrorResponse> onFail)
{
    _client.CallApiAsync(_parameters, [name = _name, prepareSuccess, onFail](const RestResponse& response) {
        Action deliverSuccess;
        ErrorResponse failure(response.statusCode, response.headers, std::nullopt, response.outcome);
        const auto unusable = [&](const QString& why) {
            Log::Error("ApiClient", Format("The reply {0} to {1} cannot be used: {2}", response.statusCode, name, why));
            failure = ErrorResponse(response.statusCode, response.headers, std::nullopt, response.outcome.Unusable());
        };
        try {
            if (!response.outcome.CarriesResult()) {
                if (onFail)
                    failure = Decode<ApiErrorResponse>(response);
            } else if (response.outcome.IsUsable()) {
                deliverSuccess = prepareSuccess(response);
            } else {
                // A page, or anything else that is not the backend's, in a delivery's place.
                unusable("its body is not the backend's.");
            }
        } catch (const ApiException& error) {
            unusable(error.Message());
        }

        if (deliverSuccess)
            deliverSuccess();
        else if (onFail)
            onFail(failure);
    });
}

}
