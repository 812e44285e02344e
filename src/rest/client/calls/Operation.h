#pragma once

#include "rest/client/calls/OperationCall.h"

// An operation is one declaration inside its group:
//
//     VELTARO_OPERATION(ApiV1SessionsByIdPut, Put, "/api/v1/Sessions/{id}", ChangeSessionStateResponse,
//         (Path, int, id), (Body, ChangeSessionStateRequest, request))
//
// The result is a record, a List, QString, JsonValue or NoResult. The parameters stand in argument order, each
// as place (Path, Query, Form, Body, File, RequiredFile), type (Stream for files) and name. Path and RequiredFile
// arguments are required: they have no default, and an absent one is refused before anything else is done. That
// gives:
//
//     Name                    blocks, and returns the data whatever the status
//     NameWithHttpInfo        blocks, and returns the ApiResponse
//     NameAsync               calls back with the data or the error record, either of which can be absent
//     NameAsyncWithHttpInfo   calls back with the ApiResponse
//     NameYield               returns a WaitForAsyncCall for a routine to wait on
//     NameYieldWithHttpInfo   the same with the ApiResponse; it takes two callbacks and calls neither
//
// VELTARO_OPERATION_WITH takes OperationOptions first: VELTARO_OPERATION_WITH((.accept = "text/csv"), Name, ...)

namespace Quorvane::Veltaro::Api {

struct OperationOptions {
    const char* accept = "application/json";
    bool hasBlocking = true;
    bool hasYield = true;
    bool hasYieldWithHttpInfo = true;
    /// False when the plain blocking variant drops the result.
    bool returnsData = true;
    /// What the backend does for it matters also when its reply comes after the time-out: the callbacks hear of the
    /// time-out first, and then of a reply that delivers.
    bool takesLateReply = false;
};

/// The bytes of a file to upload. They are read during the call, and the stream stays the caller's.
using Stream = QIODevice*;

template <class T>
using Argument = std::conditional_t<std::same_as<T, Stream>, Stream, const std::optional<T>&>;

template <bool returnsData, class T>
auto DataOf([[maybe_unused]] const ApiResponse<T>& response)
{
    if constexpr (returnsData && !std::same_as<T, NoResult>)
        return response.Data();
}

}

#define VELTARO_OPERATION(...) VELTARO_OPERATION_WITH((), __VA_ARGS__)

// The variants are templates so that only those in use are compiled.
// clang-format off
#define VELTARO_OPERATION_WITH(options, Name, Verb, route, Result, ...) \
    VELTARO_VARIANTS((OperationOptions{VELTARO_KEEP options}), Name, Verb, route, Result, \
        (VELTARO_FOR_EACH(VELTARO_PARAMETER, __VA_ARGS__)), \
        ((VELTARO_FOR_EACH(VELTARO_REQUIREMENT, __VA_ARGS__)), VELTARO_FOR_EACH(VELTARO_ARGUMENT, __VA_ARGS__)))

#define VELTARO_VARIANTS(options, Name, Verb, route, Result, parameters, arguments) \
    template <class T = Result, bool offered = options.hasBlocking> requires offered \
    auto Name(VELTARO_NO_LEADING_COMMA(VELTARO_KEEP parameters)) const \
    { \
        return DataOf<options.returnsData>(VELTARO_CALL(options, Name, Verb, route, arguments).template Block<T>()); \
    } \
    template <class T = Result, bool offered = options.hasBlocking> requires offered \
    ApiResponse<T> Name##WithHttpInfo(VELTARO_NO_LEADING_COMMA(VELTARO_KEEP parameters)) const \
    { \
        return VELTARO_CALL(options, Name, Verb, route, arguments).template Block<T>(); \
    } \
    template <class T = Result> \
    void Name##Async(VELTARO_NO_LEADING_COMMA(VELTARO_KEEP parameters, \
        Callback<std::optional<Result>> successCallback = {}, FailCallback failCallback = {})) const \
    { \
        VELTARO_CALL(options, Name, Verb, route, arguments).template Send<T>(successCallback, failCallback); \
    } \
    template <class T = Result> \
    void Name##AsyncWithHttpInfo(VELTARO_NO_LEADING_COMMA(VELTARO_KEEP parameters, \
        Callback<ApiResponse<Result>> onSuccess = {}, Callback<ErrorResponse> onFail = {})) const \
    { \
        VELTARO_CALL(options, Name, Verb, route, arguments).template SendWithHttpInfo<T>(onSuccess, onFail); \
    } \
    template <class T = Result, bool offered = options.hasYield> requires offered \
    auto Name##Yield(VELTARO_NO_LEADING_COMMA(VELTARO_KEEP parameters)) const \
    { \
        return VELTARO_CALL(options, Name, Verb, route, arguments).template Yield<T>(); \
    } \
    template <class T = Result, bool offered = options.hasYieldWithHttpInfo> requires offered \
    auto Name##YieldWithHttpInfo(VELTARO_NO_LEADING_COMMA(VELTARO_KEEP parameters, \
        const Callback<ApiResponse<Result>>& = {}, const Callback<ErrorResponse>& = {})) const \
    { \
        return VELTARO_CALL(options, Name, Verb, route, arguments).template YieldWithHttpInfo<T>(); \
    }

// The required arguments are tested before the call is made, and so before anything else.
#define VELTARO_CALL(options, Name, Verb, route, arguments) \
    VELTARO_APPLY(VELTARO_CALL_WITH, (options, Name, Verb, route, VELTARO_KEEP arguments))
#define VELTARO_APPLY(macro, arguments) macro arguments
#define VELTARO_CALL_WITH(options, Name, Verb, route, requirements, argumentSteps) \
    OperationCall(OperationCall::Require(*this, #Name, {VELTARO_NO_LEADING_COMMA(VELTARO_KEEP requirements)}), \
        #Name, Method::Verb, route, options.accept, options.takesLateReply) argumentSteps

#define VELTARO_PARAMETER(Place, Type, name) , Argument<Type> name VELTARO_DEFAULT_##Place
#define VELTARO_DEFAULT_Path
#define VELTARO_DEFAULT_RequiredFile
#define VELTARO_DEFAULT_Query = {}
#define VELTARO_DEFAULT_Form = {}
#define VELTARO_DEFAULT_Body = {}
#define VELTARO_DEFAULT_File = {}

#define VELTARO_REQUIREMENT(Place, Type, name) VELTARO_REQUIREMENT_##Place(name)
#define VELTARO_REQUIREMENT_Path(name) , RequiredArgument(#name, name.has_value())
#define VELTARO_REQUIREMENT_RequiredFile(name) , RequiredArgument(#name, name != nullptr)
#define VELTARO_REQUIREMENT_Query(name)
#define VELTARO_REQUIREMENT_Form(name)
#define VELTARO_REQUIREMENT_Body(name)
#define VELTARO_REQUIREMENT_File(name)

#define VELTARO_ARGUMENT(Place, Type, name) .Place(#name, name)
// clang-format on
